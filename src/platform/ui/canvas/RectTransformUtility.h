#pragma once

#include "platform/ui/canvas/RectTransform.h"

namespace gannet {

class Camera;

// Conversions between the screen and rectangles. The camera is null for an overlay canvas, whose
// world units are screen pixels. A padding is (left, bottom, right, top) and counts inwards.
class RectTransformUtility {
public:
  // Where the screen point meets the rectangle's plane. False, and zero, when it does not.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 Camera* camera, Vector3& worldPoint);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 Camera* camera, Vector2& localPoint);

  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           Camera* camera, Vector4 padding = Vector4(0));

  static Vector2 WorldToScreenPoint(Camera* camera, Vector3 worldPoint);

  // The box, in the space of `root`, around `child` and the active rectangles below it.
  static Bounds CalculateRelativeRectTransformBounds(const Transform& root, Transform& child);

  // From the space of `transform` to that of `ancestor`, or to the world when it is not below that.
  // It uses local values only, so it stays exact however far from the origin the two are.
  static Matrix4x4 MatrixToAncestor(const Transform& transform, const Transform* ancestor);

  // From the space of `transform` to any other, as exactly when that is an ancestor's.
  static Matrix4x4 MatrixBetween(const Transform& transform, const Transform& space);

  static Rect Inset(const Rect& rect, Vector4 padding);
};

}  // namespace gannet
