/*
 * Converts between screen points, the world and the space of a rectangle, and measures trees of
 * rectangles. A hit test is a chain: the containment test asks for the local point, which asks for
 * the world point, which comes from a ray cast at the rectangle's plane. Measuring walks the
 * transforms and carries each corner to the root's space through one matrix per rectangle. Nothing
 * is kept between calls.
 */
#include "platform/ui/canvas/RectTransformUtility.h"

#include "platform/render/Camera.h"

namespace gannet {
namespace {

void EncapsulateTree(const Transform& root, Transform& node, std::optional<Bounds>& bounds) {
  if (const RectTransform* rect = RectTransform::Of(&node)) {
    const Matrix4x4 toRoot = RectTransformUtility::MatrixBetween(node, root);
    for (const Vector3& corner : rect->GetLocalCorners()) {
      const Vector3 point = MultiplyPoint(toRoot, corner);
      // The first corner seeds the box. Starting from a default box instead would pull the origin
      // into the result.
      bounds = bounds.value_or(Bounds{point, {}});
      bounds->Encapsulate(point);
    }
  }
  for (Transform* child : node.Children()) {
    // The node's own flag is enough here, since the walk comes down from the parent. A child that
    // is off takes its whole subtree out, while the node the walk starts from is measured whatever
    // its flag says.
    if (child->GetGameObject().IsActiveSelf()) {
      EncapsulateTree(root, *child, bounds);
    }
  }
}

}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint, Camera* camera,
                                                              Vector3& worldPoint) {
  const Vector3 point(screenPoint, 0);
  const Ray ray = camera != nullptr ? camera->ScreenPointToRay(point) : Ray{point};
  const std::optional<float> distance = ray.HitPlane(rect.GetPosition(), rect.GetForward());
  // A negative distance lies behind the ray's start. That rules out a hit for a perspective camera
  // only; without a camera or with an orthographic one, a rectangle on either side of the start
  // still counts.
  const bool hits = distance && (camera == nullptr || camera->orthographic || *distance >= 0);
  worldPoint = hits ? ray.GetPoint(*distance) : Vector3(0);
  return hits;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint, Camera* camera,
                                                              Vector2& localPoint) {
  Vector3 world;
  const bool hits = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world);
  localPoint = hits ? Vector2(rect.InverseTransformPoint(world)) : Vector2(0);
  return hits;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, Camera* camera,
                                                        Vector4 padding) {
  // A rectangle scaled to nothing would map every point into itself.
  const Matrix4x4& toWorld = rect.LocalToWorld();
  if (toWorld[0] == Vector4(0) || toWorld[1] == Vector4(0)) {
    return false;
  }
  Vector2 point;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, point) &&
         Inset(rect.GetRect(), padding).Contains(point);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, Vector3 worldPoint) {
  return camera != nullptr ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& root,
                                                                  Transform& child) {
  std::optional<Bounds> bounds;
  EncapsulateTree(root, child, bounds);
  return bounds.value_or(Bounds());
}

Matrix4x4 RectTransformUtility::MatrixToAncestor(const Transform& transform,
                                                 const Transform* ancestor) {
  Matrix4x4 matrix;
  for (const Transform* at = &transform; at != nullptr && at != ancestor; at = at->GetParent()) {
    // Without rotation or scale the parent's step only shifts the result, so adding to the
    // translation column equals the full product and leaves the other columns free of rounding. A
    // shift of (5, 0, 0) under a parent at (10, 0, 0) gives (15, 0, 0).
    if (at->GetLocalScale() == Vector3(1) && at->GetLocalRotation() == Quaternion()) {
      matrix[3] += Vector4(at->GetLocalPosition(), 0);
    } else {
      // The parent's step goes on the left, because a point passes through the child's step first.
      matrix =
          Compose(at->GetLocalPosition(), at->GetLocalRotation(), at->GetLocalScale()) * matrix;
    }
  }
  return matrix;
}

Matrix4x4 RectTransformUtility::MatrixBetween(const Transform& transform, const Transform& space) {
  return transform.IsChildOf(space) ? MatrixToAncestor(transform, &space)
                                    : space.WorldToLocal() * transform.LocalToWorld();
}

Rect RectTransformUtility::Inset(const Rect& rect, Vector4 padding) {
  // A rectangle from (0, 0) to (100, 50) with padding (10, 5, 20, 0) becomes (10, 5) to (80, 50).
  // Negative padding makes it larger.
  return Rect::MinMax(rect.Min() + Vector2(padding.x, padding.y),
                      rect.Max() - Vector2(padding.z, padding.w));
}

}  // namespace gannet
