/*
 * Works out positions for scrolled content without moving anything itself; the velocity is the
 * only member that its functions change. EdgeOffset gives the correction that leads back to the
 * view's edges, and ResistDrag and Coast take such an offset from their caller. TrackDrag builds
 * up the velocity during a drag, and Coast uses it up after the release.
 */
#include "platform/ui/controls/ScrollMotion.h"

namespace gannet {
namespace {

constexpr float RUBBER_STIFFNESS = 0.55f;
constexpr float SLOWEST_SPEED = 1;
constexpr float DRAG_TRACKING_RATE = 10;

// Rounding in the transforms leaves gaps of this size, where the spring's steps are too small to
// move the content; counted, they kept it moving for ever.
constexpr float EDGE_TOLERANCE = 0.001f;

float BeyondTolerance(float gap) {
  return std::abs(gap) > EDGE_TOLERANCE ? gap : 0;
}

}  // namespace

Vector2 ScrollMotion::EdgeOffset(const Bounds& view, const Bounds& content, Vector2 delta) const {
  if (movementType == MovementType::Unrestricted) {
    return {0, 0};
  }
  const Vector2 lowGap = Vector2(view.Min()) - (Vector2(content.Min()) + delta);
  const Vector2 highGap = Vector2(view.Max()) - (Vector2(content.Max()) + delta);
  // With a view from 0 to 100 and content from 20 to 320 the low gap is -20, so the content has to
  // go back by 20. Where both edges leave a gap, the left one wins on x and the top one on y.
  const float x = lowGap.x < 0 ? lowGap.x : std::max(highGap.x, 0.0f);
  const float y = highGap.y > 0 ? highGap.y : std::min(lowGap.y, 0.0f);
  return {horizontal ? BeyondTolerance(x) : 0, vertical ? BeyondTolerance(y) : 0};
}

float ScrollMotion::RubberDelta(float overshoot, float viewSize) {
  const float stretch = DivideOrZero(std::abs(overshoot) * RUBBER_STIFFNESS, viewSize);
  // The result grows ever more slowly and stays below the view's size: a pull of 100 in a view of
  // 200 gives about 43.
  return (1 - 1 / (stretch + 1)) * viewSize * Sign(overshoot);
}

Vector2 ScrollMotion::ResistDrag(Vector2 position, Vector2 offset, Vector2 viewSize) const {
  // Adding the offset puts the content on the edge. The offset points back into the view, so
  // subtracting its rubber share lets the content out again.
  position += offset;
  if (movementType == MovementType::Elastic) {
    position.x -= RubberDelta(offset.x, viewSize.x) * rubberScale;
    position.y -= RubberDelta(offset.y, viewSize.y) * rubberScale;
  }
  return position;
}

Vector2 ScrollMotion::WheelMove(Vector2 scrollDelta) const {
  Vector2 move{scrollDelta.x, -scrollDelta.y};
  if (vertical && !horizontal) {
    move = {0, std::abs(move.x) > std::abs(move.y) ? move.x : move.y};
  } else if (horizontal && !vertical) {
    move = {std::abs(move.y) > std::abs(move.x) ? move.y : move.x, 0};
  }
  return move * scrollSensitivity;
}

Vector2 ScrollMotion::Coast(Vector2 position, Vector2 offset, float deltaTime) {
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = velocity[axis];
    // The spring comes before inertia and works without it. It takes over the coasting speed and
    // updates it.
    if (movementType == MovementType::Elastic && offset[axis] != 0) {
      const float edge = position[axis] + offset[axis];
      position[axis] = SmoothDamp(position[axis], edge, speed, elasticity, deltaTime);
    } else if (inertia) {
      // The power makes the loss independent of the frame rate: at 0.135 a speed of 1000 falls to
      // about 367 after half a second and to 135 after a whole one.
      speed *= std::pow(decelerationRate, deltaTime);
      if (std::abs(speed) < SLOWEST_SPEED) {
        speed = 0;
      }
      position[axis] += speed * deltaTime;
    } else {
      speed = 0;
    }
  }
  if (!IsFinite(velocity)) {
    velocity = {0, 0};
  }
  return position;
}

void ScrollMotion::TrackDrag(Vector2 moved, float deltaTime) {
  if (inertia && deltaTime > 0) {
    // The weight grows with the frame time, so one jerky frame does not decide the speed: at 0.02
    // seconds a new speed counts for a fifth.
    velocity = Lerp(velocity, moved / deltaTime, deltaTime * DRAG_TRACKING_RATE);
  }
}

Bounds ScrollMotion::FillView(const Bounds& view, Bounds content, Vector2 pivot) {
  for (int axis = 0; axis < 2; ++axis) {
    const float lacking = view.size[axis] - content.size[axis];
    if (lacking > 0) {
      // Moving the centre keeps the pivot's point in place. Content of 60 in a view of 100 lacks
      // 40; with pivot 0 the centre moves up by 20 and the low edge stays.
      content.center[axis] -= lacking * (pivot[axis] - 0.5f);
      content.size[axis] = view.size[axis];
    }
  }
  return content;
}

}  // namespace gannet
