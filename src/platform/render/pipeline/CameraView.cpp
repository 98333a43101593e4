/*
 * Captures a camera's pose, matrices and culling settings at one moment, or builds a similar view
 * for a screen-sized overlay. Both constructors end by deriving the clip planes from the matrices,
 * which Sees relies on; changing a matrix afterwards would leave the planes stale.
 */
#include "platform/render/pipeline/CameraView.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

// Overlay elements may be turned in space without being cut off.
constexpr float OVERLAY_DEPTH = 100000;

}  // namespace

CameraView::CameraView(Camera& source, float aspect)
    : camera(&source),
      position(source.GetTransform().GetPosition()),
      forward(source.GetTransform().GetForward()),
      worldToView(source.WorldToCameraMatrix()),
      projection(source.ProjectionMatrix(aspect)),
      orthographic(source.orthographic),
      cullingMask(source.cullingMask) {
  FindPlanes();
}

CameraView::CameraView(Vector2 screenSize)
    : worldToView(Compose({}, {}, {1, 1, -1})),
      projection(
          glm::orthoRH_NO(0.0f, screenSize.x, 0.0f, screenSize.y, -OVERLAY_DEPTH, OVERLAY_DEPTH)) {
  FindPlanes();
}

bool CameraView::SeesLayer(int layer) const {
  return (cullingMask & Layers::Bit(layer)) != 0;
}

bool CameraView::Sees(const Bounds& worldBounds) const {
  const Vector3 extents = glm::abs(worldBounds.Extents());
  return std::ranges::none_of(mPlanes, [&](const Vector4& plane) {
    const Vector3 normal = plane;
    // The box is outside when its centre lies further behind a plane than the box reaches along
    // the normal. With normal (1, 0, 0), w 5 and centre x -7 the left side is -2: an extent of 1
    // is culled, an extent of 3 is kept. The normals need no unit length, as both sides scale
    // alike.
    return Dot(normal, worldBounds.center) + plane.w < -Dot(glm::abs(normal), extents);
  });
}

float CameraView::SortingDistance(const Vector3& point) const {
  const float distance = orthographic ? Dot(point - position, forward) : Distance(point, position);
  // A NaN would break the strict ordering that sorting requires.
  return std::isnan(distance) ? 0 : distance;
}

void CameraView::FindPlanes() {
  // A point is in view when -w <= x, y, z <= w in clip space, so the last row plus or minus each
  // axis row gives a plane that is positive inside.
  const Matrix4x4 rows = glm::transpose(projection * worldToView);
  for (int axis = 0; axis < 3; ++axis) {
    mPlanes[2 * axis] = rows[3] + rows[axis];
    mPlanes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

}  // namespace gannet
