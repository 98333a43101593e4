#pragma once

#include "platform/ui/events/StandardInputModule.h"

namespace gannet {

// The input module of the UI root: it tells what lies under a pointer.
class PointerHitInputModule : public StandardInputModule {
public:
  // What the pointer's last ray cast hit. Null for a pointer that has not been seen.
  Ref<GameObject> ObjectUnderPointer(int pointerId) const override {
    const std::shared_ptr<PointerEventData> pointer = LastPointerEventData(pointerId);
    return pointer ? pointer->pointerCurrentRaycast.gameObject : nullptr;
  }

  Ref<GameObject> ObjectUnderPointer() const {
    return ObjectUnderPointer(PointerEventData::MOUSE_LEFT_ID);
  }
};

}  // namespace gannet
