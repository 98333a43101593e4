/*
 * Answers questions about a pointer's cameras and local position from the two ray-cast results
 * stored in its record.
 */
#include "platform/ui/events/PointerEventData.h"

#include "platform/render/Camera.h"
#include "platform/ui/canvas/RectTransformUtility.h"

namespace gannet {

Camera* PointerEventData::EnterEventCamera() const {
  return pointerCurrentRaycast.camera;
}

Camera* PointerEventData::PressEventCamera() const {
  return pointerPressRaycast.camera;
}

std::optional<Vector2> PointerEventData::LocalPosition(const RectTransform& rect) const {
  Vector2 point;
  // The camera of the press does not change as the pointer crosses other canvases, so a whole drag
  // is measured through one view.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, position, PressEventCamera(),
                                                                point)) {
    return std::nullopt;
  }
  return point;
}

}  // namespace gannet
