#pragma once

#include "platform/base/Geometry.h"

namespace gannet {

class Camera;

// Where the edges of a camera's view meet the ground plane (height 0), as offsets in world X and Z
// from the point below the camera.
struct GroundView {
  static GroundView OfOrthographic(float height, float size, float ratio, float sine, float cosine,
                                   float tangent);
  static GroundView OfPerspective(const Camera& camera, float height, float pitch);

  float lowerEdge = 0;
  float upperEdge = 0;
  float halfWidth = 0;  // at the lower edge
  // The upper edge then never meets the ground, and `upperEdge` lies behind the camera.
  bool seesSky = false;
};

}  // namespace gannet
