/*
 * Has the canvas order collected again when the mask comes, goes or shows its graphic differently,
 * since roles and depths are settled in that collection.
 */
#include "platform/ui/canvas/Mask.h"

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransformUtility.h"

namespace gannet {

void Mask::SetShowMaskGraphic(bool shows) {
  if (std::exchange(mShowMaskGraphic, shows) != shows) {
    Canvas::InvalidateOrderAround(GetTransform());
  }
}

// Tests the rectangle alone, so a point over a transparent part of the graphic passes too.
bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
  return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint,
                                                            eventCamera);
}

void Mask::OnEnable() {
  Canvas::InvalidateOrderAround(GetTransform());
}

void Mask::OnDisable() {
  Canvas::InvalidateOrderAround(GetTransform());
}

}  // namespace gannet
