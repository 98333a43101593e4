#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/events/PointerEventData.h"

namespace gannet {

class InputModule;

// Runs the input module beside it once a frame, before the updates, and keeps the selection. Of
// several enabled ones only the first works.
class EventSystem : public Behaviour {
public:
  // How far a pressed pointer moves, in pixels, before it drags.
  int pixelDragThreshold = 10;

  static Ref<EventSystem> Current();

  // Whether the current input module reports an object of this layer under the mouse or a finger.
  static bool AnyPointerOnLayer(int layer);

  // The first enabled module on this object.
  Ref<InputModule> CurrentInputModule() const;

  // Everything under the event's position, front to back.
  static std::vector<RaycastResult> RaycastAll(const PointerEventData& event);

  Ref<GameObject> GetSelectedGameObject() const { return mSelected; }

  // Tells the old object, then the new one. Null clears the selection.
  void SetSelectedGameObject(GameObject* selected);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Ref<GameObject> mSelected;
};

}  // namespace gannet
