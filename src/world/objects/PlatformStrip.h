#pragma once

#include "core/events/XEventListener.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

// Hides objects while the resource quality level is 0 or lower. All strips listen under one tag, so
// only the one enabled last follows a change.
class PlatformStrip final : public Behaviour {
public:
  std::vector<Ref<GameObject>> WebGLStripObjs;

private:
  void OnEnable() override;
  void OnDisable() override { XEventListener::ClearListener(listener); }
  void Start() override { OnQualityChange({}); }
  bool OnQualityChange(Args parameters);

  std::shared_ptr<XEventListener> listener;
};

}  // namespace gannet
