#include "platform/base/Geometry.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace gannet {

Rect Rect::Intersection(const Rect& other) const {
  const Vector2 min = glm::max(Min(), other.Min());
  return MinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const {
  return MinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

std::optional<float> Ray::HitPlane(const Vector3& point, const Vector3& normal) const {
  const float approach = Dot(direction, normal);
  if (std::abs(approach) < 1e-8f) {
    return std::nullopt;
  }
  return Dot(point - origin, normal) / approach;
}

void Bounds::Encapsulate(const Vector3& point) {
  *this = MinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = MinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vector3& point) const {
  return Intersects({point, {}});
}

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(Min(), other.Max())) &&
         glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
  Bounds result{MultiplyPoint(matrix, center), {}};
  for (int axis = 0; axis < 3; ++axis) {
    result.size += glm::abs(Vector3(matrix[axis]) * size[axis]);
  }
  return result;
}

}  // namespace gannet
