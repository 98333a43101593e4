#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/events/EventHandlers.h"

namespace gannet {

// Turns the first touch into the script messages "OnPanelDragBegin", "OnPanelDrag" and
// "OnPanelDragEnd", with the point where the main camera's ray meets the scene. It follows a finger
// from its entry until it is lifted, and posts nothing for a ray that misses.
class DragPanel : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
  // Posts ("OnPanelDrag", point, true).
  void HandleDrag(Vector2 screenPosition);

  void OnPointerEnter(PointerEventData& /*event*/) override { m_enterUI = true; }
  void OnPointerExit(PointerEventData& /*event*/) override { m_enterUI = false; }

  bool needDragRayCast = false;  // without it "OnPanelDrag" comes with no point

protected:
  void Update() override;

private:
  bool m_enterUI = false;
  bool m_isTouch = false;
};

// Turns a model about its parent's vertical axis as the pointer drags sideways.
class DragSpin : public Behaviour,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
  // Nothing without a target.
  void TargetRotateTween(Vector3 euler, float time, bool isRelative);

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  Ref<Transform> target;  // without one its own object turns
  float speed = 1;
  Action beginDragFunc;
  Callback<void(Vector2 dragged)> endDragFunc;

private:
  Vector2 beginPos{0, 0};
};

}  // namespace gannet
