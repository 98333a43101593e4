/*
 * Computes where the lower and upper edges of a pitched camera's view reach the ground, with
 * parallel rays in one function and diverging rays in the other.
 */
#include "world/camera/GroundView.h"

#include "platform/render/Camera.h"

namespace gannet {

GroundView GroundView::OfOrthographic(float height, float size, float ratio, float sine,
                                      float cosine, float tangent) {
  // The lower edge starts size * cosine below the camera and size * sine behind it, then runs
  // parallel to the view axis.
  return {.lowerEdge = DivideOrZero(height - size * cosine, tangent) - size * sine,
          .upperEdge = DivideOrZero(height + size * cosine, tangent) + size * sine,
          .halfWidth = size * ratio};
}

GroundView GroundView::OfPerspective(const Camera& camera, float height, float pitch) {
  const float halfFov = camera.fieldOfView / 2;
  // Measured from straight down: pitch 60 with a field of view of 40 gives edges at 10 and 50
  // degrees.
  const float lower = 90 - pitch - halfFov;
  const float upper = 90 - pitch + halfFov;
  const float spread = std::tan(halfFov * DEG_TO_RAD) * camera.GetAspect();
  return {.lowerEdge = height * std::tan(lower * DEG_TO_RAD),
          .upperEdge = height * std::tan(upper * DEG_TO_RAD),
          .halfWidth = height / std::cos(lower * DEG_TO_RAD) * spread,
          .seesSky = upper >= 90};
}

}  // namespace gannet
