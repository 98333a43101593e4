#pragma once

#include "platform/base/Geometry.h"

namespace gannet {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

// The settings and the arithmetic of scrolled content: edges, rubber band, spring and inertia. It
// knows nothing of rectangles; a scroll view owns one and applies the positions that it gives.
// Both boxes are in the view's space. Axis 0 is x and axis 1 is y.
struct ScrollMotion {
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // the spring's smooth time in seconds
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the speed that is left after a second
  float scrollSensitivity = 1;
  float rubberScale = 1;  // on the overshoot of a drag
  Vector2 velocity{0, 0};

  bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }

  // How far content that is moved by `delta` would have to move back to cover the view.
  Vector2 EdgeOffset(const Bounds& view, const Bounds& content, Vector2 delta) const;

  // The part of a pull of `overshoot` past the edge that the content follows.
  static float RubberDelta(float overshoot, float viewSize);

  // Where a drag to `position` leaves the content, given the edge offset of that position.
  Vector2 ResistDrag(Vector2 position, Vector2 offset, Vector2 viewSize) const;

  // The content's move for a wheel's delta. A view with one axis takes the stronger component.
  Vector2 WheelMove(Vector2 scrollDelta) const;

  // One frame of released content: it springs back by `offset` or coasts. Updates the velocity.
  Vector2 Coast(Vector2 position, Vector2 offset, float deltaTime);

  // Blends the speed of a dragging finger, which moved the content by `moved`, into the velocity.
  void TrackDrag(Vector2 moved, float deltaTime);

  // Grows content that is smaller than the view to the view's size, about the content's pivot.
  static Bounds FillView(const Bounds& view, Bounds content, Vector2 pivot);
};

}  // namespace gannet
