#pragma once

#include <optional>

#include "platform/base/Math.h"

namespace gannet {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect MinMax(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {XMax(), YMax()}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return Min() + Size() * 0.5f; }

  // The minimum edges are in and the maximum edges out.
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
  }
  bool Overlaps(const Rect& other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
  }

  // Of size zero where the two do not meet.
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vector3 origin;
  Vector3 direction = FORWARD;  // of unit length

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  // The distance to the plane, negative behind the origin; nothing when the two are parallel.
  std::optional<float> HitPlane(const Vector3& point, const Vector3& normal) const;
};

// A box along the axes.
struct Bounds {
  Vector3 center;
  Vector3 size;

  static Bounds MinMax(const Vector3& min, const Vector3& max) {
    return {(min + max) * 0.5f, max - min};
  }

  Vector3 Extents() const { return size * 0.5f; }
  Vector3 Min() const { return center - Extents(); }
  Vector3 Max() const { return center + Extents(); }

  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;

  // The box around this one after the matrix has moved it.
  Bounds Transformed(const Matrix4x4& matrix) const;

  bool operator==(const Bounds&) const = default;
};

}  // namespace gannet
