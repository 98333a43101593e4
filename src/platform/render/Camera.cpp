/*
 * Converts points between world, viewport and screen space, builds the camera's matrices and keeps
 * the list of enabled cameras. Viewport coordinates run from 0 to 1 across the camera's pixel
 * rectangle, and z stays the depth along its view direction throughout. Screen conversions go by
 * way of the viewport, and `HalfExtents` sets the size of the view for both the points and the
 * projection, which keeps them in agreement.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/base/Scope.h"
#include "platform/host/Screen.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

std::vector<Camera*>& Enabled() {
  return Immortal<std::vector<Camera*>>();
}

}  // namespace

// With several tagged cameras, the one enabled earliest wins; with none the result is null.
Ref<Camera> Camera::Main() {
  const auto found = std::ranges::find_if(
      Enabled(), [](Camera* camera) { return camera->GetGameObject().GetTag() == "MainCamera"; });
  return found == Enabled().end() ? nullptr : *found;
}

const std::vector<Camera*>& Camera::AllEnabled() {
  return Enabled();
}

void Camera::Render() {
  RenderPipeline::DrawCamera(*this);
}

PixelRect Camera::GetPixelRect() const {
  const Vector2 size = targetTexture ? targetTexture->GetSize() : Screen::Size();
  const auto pixel = [](float fraction, float side) {
    return RoundToInt(Clamp01(fraction) * side);
  };
  const int x = pixel(rect.x, size.x);
  const int y = pixel(rect.y, size.y);
  // Sizes are differences of rounded edges, so neighbours meet without a gap. On a side of 100
  // split at a third, one camera covers 0 to 33 and the other starts at 33 with 67.
  return {x, y, std::max(pixel(rect.XMax(), size.x) - x, 0),
          std::max(pixel(rect.YMax(), size.y) - y, 0)};
}

float Camera::GetAspect() const {
  if (mAspect > 0) {
    return mAspect;
  }
  const PixelRect pixels = GetPixelRect();
  return pixels.IsEmpty() ? 1 : static_cast<float>(pixels.width) / pixels.height;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform& transform = GetTransform();
  // The view looks along the object's positive z, while the right-handed projections below expect
  // negative z, hence the flip. The object's own scale is left out, so it cannot distort the
  // picture.
  return Inverse(Compose(transform.GetPosition(), transform.GetRotation(), {1, 1, -1}));
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
  if (orthographic) {
    const Vector2 half = HalfExtents(0, aspect);
    return glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
  }
  // The perspective divides by the near distance, so it must stay above zero. The orthographic
  // branch has no such need and takes the plane as it is.
  const float near = std::max(nearClipPlane, 0.001f);
  const Vector2 half = HalfExtents(near, aspect);
  return glm::frustumRH_NO(-half.x, half.x, -half.y, half.y, near, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
  return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  const Vector3 local =
      GetTransform().InverseTransformDirection(point - GetTransform().GetPosition());
  // In perspective, a point behind the camera has negative z and so a negative size, which mirrors
  // its x and y. Callers must check z before using them.
  const Vector2 size = HalfExtents(local.z, GetAspect()) * 2.0f;
  return {DivideOrZero(local.x, size.x) + 0.5f, DivideOrZero(local.y, size.y) + 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  // Maps 0 to 1 onto -1 to 1: an x of 0.75 lies half of the half width right of the centre.
  const Vector2 across = (Vector2(point) * 2.0f - 1.0f) * HalfExtents(point.z, GetAspect());
  return GetTransform().GetPosition() + GetTransform().TransformDirection({across, point.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const PixelRect pixels = GetPixelRect();
  return {DivideOrZero(point.x - pixels.x, pixels.width),
          DivideOrZero(point.y - pixels.y, pixels.height), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
  const PixelRect pixels = GetPixelRect();
  return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Ray Camera::ScreenPointToRay(Vector3 point) const {
  return ViewportPointToRay(ScreenToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(Vector3 point) const {
  // The sideways offset for each unit of depth. It is zero for an orthographic camera, whose rays
  // are all parallel and differ just in origin.
  const Vector2 slope =
      orthographic ? Vector2(0) : (Vector2(point) * 2.0f - 1.0f) * HalfExtents(1, GetAspect());
  // The ray starts on the near plane, so hit distances count from there and not from the camera's
  // position.
  return {ViewportToWorldPoint({point.x, point.y, nearClipPlane}),
          GetTransform().TransformDirection(Normalized(Vector3(slope, 1)))};
}

void Camera::OnEnable() {
  Enabled().push_back(this);
}

void Camera::OnDisable() {
  std::erase(Enabled(), this);
}

Vector2 Camera::HalfExtents(float distance, float aspect) const {
  // The field of view is vertical, and the width follows from the aspect. At 90 degrees and
  // distance 1 the half height is tan(45°) = 1. The clamp keeps the angle off 0, where the view
  // would vanish, and 180, where the tangent has no bound.
  const float height = orthographic
                           ? orthographicSize
                           : distance * std::tan(Clamp(fieldOfView, 0.01f, 179) * DEG_TO_RAD / 2);
  return {height * aspect, height};
}

}  // namespace gannet
