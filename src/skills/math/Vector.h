/*
 * Defines the two-, three- and four-component vectors on top of one shared template. Each type
 * passes itself to VectorBase and supplies its fields and a COMPONENTS list, through which the
 * base reaches the fields for arithmetic, comparison, indexing and text. What remains here is
 * construction, implicit conversion, named constants and the operations that suit one size.
 */
#pragma once

#include <string_view>

#include "skills/math/VectorBase.h"

namespace gannet::skills {

// The skill model's vectors: plain values. Each converts to the others by dropping components or
// adding zeros. Most operations are in VectorBase.

struct Vector2 : VectorBase<Vector2, 2> {
  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  void Set(float newX, float newY) { *this = {newX, newY}; }

  // `currentVelocity` carries the motion from one step to the next, so the caller keeps it between
  // calls.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  float x = 0;
  float y = 0;

  // Has to follow the fields it points to, and its order sets what an index means. A field left
  // out would be skipped by arithmetic and comparison.
  static constexpr std::array COMPONENTS{&Vector2::x, &Vector2::y};
  static const Vector2 zero, one, up, down, left, right;
};

struct Vector3 : VectorBase<Vector3, 3> {
  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
  // Implicit, so a Vector3 passed where a Vector2 is expected loses z without a cast.
  constexpr operator Vector2() const { return {x, y}; }

  void Set(float newX, float newY, float newZ) { *this = {newX, newY, newZ}; }

  // Not commutative: right crossed with up is forward, and up crossed with right is back.
  static Vector3 Cross(Vector3 lhs, Vector3 rhs);
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);

  // Reads "x,y,z". Empty text is the zero vector; anything else malformed throws.
  static Vector3 FormString(std::string_view text);

  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr std::array COMPONENTS{&Vector3::x, &Vector3::y, &Vector3::z};
  static const Vector3 zero, one, forward, fwd, back, up, down, left, right;
};

struct Vector4 : VectorBase<Vector4, 4> {
  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z = 0, float w = 0) : x(x), y(y), z(z), w(w) {}
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
  // w becomes 0, so multiplying a Matrix4x4 by a converted Vector3 leaves out the matrix's
  // translation column. Matrix4x4::MultiplyPoint3x4 includes it.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
  constexpr operator Vector2() const { return {x, y}; }
  constexpr operator Vector3() const { return {x, y, z}; }

  void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }

  static Vector4 Project(Vector4 a, Vector4 b);

  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  static constexpr std::array COMPONENTS{&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
  static const Vector4 zero, one;
};

// The constants are defined outside the types because a class is incomplete inside its own body
// and cannot hold a constexpr object of itself there.
inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::fwd{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};

inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
// w is 1 here too, unlike a Vector4 converted from Vector3::one.
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};

}  // namespace gannet::skills
