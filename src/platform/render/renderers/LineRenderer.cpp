/*
 * Builds a strip of triangles in world space from a list of points, anew for each camera that
 * draws it, because the strip's sides depend on the camera. A line's points come from its user,
 * while a trail gathers its own in LateUpdate by following its object. Both pass them to the same
 * bounds and ribbon code, with the matrix that takes them to world space. The mesh belongs to the
 * renderer and is destroyed with it.
 */
#include "platform/render/renderers/LineRenderer.h"

#include "platform/render/SharedAsset.h"
#include "platform/render/meshes/MeshBuilder.h"
#include "platform/render/pipeline/CameraView.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace gannet {

RibbonRenderer::RibbonRenderer() {
  SetSharedMaterial(&Material::DefaultSprite());
}

Bounds RibbonRenderer::RibbonBounds(std::span<const Vector3> points,
                                    const Matrix4x4& toWorld) const {
  Bounds bounds{points.empty() ? Vector3(0) : points[0], {}};
  for (const Vector3& point : points) {
    bounds.Encapsulate(point);
  }
  bounds = bounds.Transformed(toWorld);
  // The width is in world units, so it is added after the transform. Widths 1 and 3 with
  // multiplier 2 add 6 to the size, which is 3 either way: the half-width at the wide end.
  bounds.size += std::max(std::abs(startWidth), std::abs(endWidth)) * std::abs(widthMultiplier);
  return bounds;
}

void RibbonRenderer::SubmitRibbon(std::span<const Vector3> points, const Matrix4x4& toWorld,
                                  const CameraView& view, DrawList& list) {
  if (points.size() < 2) {
    return;
  }
  const size_t last = points.size() - 1;
  // Clamped to the last point, so that the loop over the vertices may ask for i + 1 there.
  const auto world = [&](size_t i) { return MultiplyPoint(toWorld, points[std::min(i, last)]); };
  float length = 0;
  for (size_t i = 0; i < last; ++i) {
    length += Distance(world(i), world(i + 1));
  }

  MeshBuilder& builder = MeshBuilder::Scratch();
  float covered = 0;
  Vector3 side;
  for (uint32_t i = 0; i <= last; ++i) {
    const Vector3 point = world(i);
    const Vector3 before = world(i > 0 ? i - 1 : 0);
    // With an orthographic camera all lines of sight are parallel, so its position plays no part.
    const Vector3 sight = view.orthographic ? view.forward : point - view.position;
    // Where points coincide, the ribbon keeps the side it had.
    if (const Vector3 across = Normalized(Cross(sight, world(i + 1) - before));
        across != Vector3(0)) {
      side = across;
    }
    covered += Distance(before, point);
    // Points at 0, 1 and 4 along a line get u 0, 0.25 and 1.
    const float u = DivideOrZero(covered, length);
    const Vector3 half = side * (Lerp(startWidth, endWidth, u) * widthMultiplier / 2);
    const Color32 color = ToColor32(Lerp(startColor, endColor, u));
    builder.AddVertex(point - half, {u, 0}, color);
    builder.AddVertex(point + half, {u, 1}, color);
    if (const uint32_t k = 2 * i; i < last) {
      builder.indices.insert(builder.indices.end(), {k, k + 1, k + 3, k + 3, k + 2, k});
    }
  }
  builder.Fill(SharedAsset(mRibbon, "Ribbon"));
  DrawItem item = MakeItem(*mRibbon);
  // The vertices are already in world space, so the object's matrix that MakeItem set must not
  // move them again.
  item.objectToWorld = Matrix4x4(1);
  SubmitSlots(item, list);
}

// A subclass has to override GetBounds: the base version asks for the local bounds and would come
// straight back here.
Bounds RibbonRenderer::ComputeLocalBounds() const {
  return GetBounds().Transformed(GetTransform().WorldToLocal());
}

void RibbonRenderer::OnDestroy() {
  DestroyImmediate(mRibbon);
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
  CheckedCount(std::ssize(positions), MAX_POINTS);
  mPositions = positions;
}

Matrix4x4 LineRenderer::PointsToWorld() const {
  return useWorldSpace ? Matrix4x4(1) : GetTransform().LocalToWorld();
}

void LineRenderer::Submit(const CameraView& view, DrawList& list) {
  SubmitRibbon(mPositions, PointsToWorld(), view, list);
}

void TrailRenderer::Clear() {
  mPoints.clear();
  mBirths.clear();
}

void TrailRenderer::LateUpdate() {
  DropOldPoints();
  if (emitting) {
    FollowObject();
  }
}

void TrailRenderer::DropOldPoints() {
  // The oldest point is at the back. Stopping below MAX_POINTS leaves room for the one point that
  // FollowObject may insert.
  while (!mPoints.empty() &&
         (Time::Now() - mBirths.back() > time || mPoints.size() >= MAX_POINTS)) {
    mPoints.pop_back();
    mBirths.pop_back();
  }
}

// With minVertexDistance 0.1, an object seen at x = 0, 0.04, 0.12 and 0.2 gives [0], [0.04, 0],
// [0.12, 0] and [0.2, 0.12, 0]. An object at rest adds no points, but its first one is kept young.
void TrailRenderer::FollowObject() {
  const Vector3 position = GetTransform().GetPosition();
  // The first point rides on the object, and is left behind once it is far enough from the second.
  const bool leavesPoint =
      mPoints.size() < 2 || Distance(mPoints[0], mPoints[1]) >= minVertexDistance;
  if (mPoints.empty() || (leavesPoint && position != mPoints[0])) {
    mPoints.insert(mPoints.begin(), position);
    mBirths.insert(mBirths.begin(), 0);
  }
  mPoints[0] = position;
  mBirths[0] = Time::Now();
}

void TrailRenderer::Submit(const CameraView& view, DrawList& list) {
  SubmitRibbon(mPoints, Matrix4x4(1), view, list);
}

}  // namespace gannet
