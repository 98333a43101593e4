/*
 * Gives the vector types their common arithmetic, comparison, measuring and formatting without
 * virtual calls. The derived type passes itself as V, and Self casts back to it to reach its
 * fields. Componentwise operations run through Combine, and lengths, distances, normalising and
 * angles all come down to Dot. Equality, hashing and text work on the copy made by ToArray.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "skills/math/Components.h"
#include "skills/math/Mathf.h"

namespace gannet::skills {

// The operations that Vector2, Vector3 and Vector4 share. `V` is the vector type: it has `N`
// components and lists them in `COMPONENTS`.
template <class V, int N>
struct VectorBase {
  // Lengths up to this count as zero when normalising; operator== applies nearly the same limit to
  // the distance between two vectors.
  static constexpr float kEpsilon = 1e-5f;

  float& operator[](int index) { return Self().*Component(index); }
  float operator[](int index) const { return Self().*Component(index); }

  friend V operator+(V a, V b) {
    return Combine(a, b, [](float l, float r) { return l + r; });
  }
  friend V operator-(V a, V b) {
    return Combine(a, b, [](float l, float r) { return l - r; });
  }
  friend V operator+(V a) { return a; }
  friend V operator-(V a) { return a * -1.0f; }
  friend V operator*(V a, float d) {
    // Combine takes two vectors, so `a` is passed twice and the second value is ignored.
    return Combine(a, a, [d](float l, float) { return l * d; });
  }
  friend V operator*(float d, V a) { return a * d; }
  friend V operator/(V a, float d) {
    return Combine(a, a, [d](float l, float) { return l / d; });
  }

  // Approximate; Equals is exact.
  friend bool operator==(V a, V b) { return SqrMagnitude(a - b) < 9.9999994e-11f; }
  // Compares with float ==, so 0 equals -0 and a vector holding NaN does not equal itself.
  bool Equals(const V& other) const { return ToArray() == other.ToArray(); }
  // Chosen for any other type, ahead of an implicit conversion: a Vector3 (1, 2, 0) does not Equal
  // a Vector2 (1, 2).
  template <class Other>
  bool Equals(const Other&) const {
    return false;
  }
  int32_t GetHashCode() const { return components::Hash(ToArray()); }

  float magnitude() const { return Magnitude(Self()); }
  float sqrMagnitude() const { return SqrMagnitude(Self()); }
  static float Magnitude(V a) { return Mathf::Sqrt(Dot(a, a)); }
  static float SqrMagnitude(V a) { return Dot(a, a); }
  static float Distance(V a, V b) { return Magnitude(a - b); }

  // A vector no longer than kEpsilon becomes zero.
  static V Normalize(V a) {
    const float length = Magnitude(a);
    return length > kEpsilon ? a / length : V();
  }
  void Normalize() { Self() = normalized(); }
  V normalized() const { return Normalize(Self()); }

  static float Dot(V a, V b) {
    const std::array<float, N> products = Scale(a, b).ToArray();
    float sum = products[0];
    for (int i = 1; i < N; ++i) {
      // Adds from the first component to the last. Float addition depends on order, so another
      // order could change the last bits of everything built on Dot.
      sum += products[i];
    }
    return sum;
  }

  static V Lerp(V a, V b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static V LerpUnclamped(V a, V b, float t) { return a + (b - a) * t; }

  static V MoveTowards(V current, V target, float maxDistanceDelta) {
    const float distance = Distance(target, current);
    // The second test matters for a negative step, which passes the first test even when the
    // points coincide and would then divide 0 by 0. Otherwise a step of 3 towards a target 10 away
    // moves 3, and a step of 12 lands exactly on the target.
    if (maxDistanceDelta >= distance || distance == 0) {
      return target;
    }
    return current + (target - current) / distance * maxDistanceDelta;
  }

  static V Scale(V a, V b) {
    return Combine(a, b, [](float l, float r) { return l * r; });
  }
  void Scale(V scale) { Self() = Scale(Self(), scale); }
  static V Min(V a, V b) {
    return Combine(a, b, [](float l, float r) { return Mathf::Min(l, r); });
  }
  static V Max(V a, V b) {
    return Combine(a, b, [](float l, float r) { return Mathf::Max(l, r); });
  }

  static V ClampMagnitude(V v, float maxLength) requires(N < 4) {
    // Comparing squares spares a root when nothing is cut. (3, 4) with a limit of 2 has 25 > 4 and
    // becomes (1.2, 1.6).
    return SqrMagnitude(v) > maxLength * maxLength ? Normalize(v) * maxLength : v;
  }

  static V Reflect(V inDirection, V inNormal) requires(N < 4) {
    // `inNormal` must have length 1. (1, -1) against (0, 1) has the dot product -1 and gives (1,
    // 1).
    return inDirection - 2 * Dot(inDirection, inNormal) * inNormal;
  }

  // In radians.
  static float AngleBetween(V from, V to) requires(N < 4) {
    // Rounding can push the dot product of two unit vectors past 1, where Acos gives NaN. A vector
    // too short to normalise makes the product 0, so the angle is a quarter turn.
    return Mathf::Acos(Mathf::Clamp(Dot(Normalize(from), Normalize(to)), -1.0f, 1.0f));
  }

  // In degrees.
  static float Angle(V from, V to) requires(N < 4) {
    return AngleBetween(from, to) * Mathf::Rad2Deg;
  }

  // Keeps the parentheses for a Vector3 too, so this text is not in the form that FormString
  // reads.
  std::string ToString() const { return "(" + components::Join(ToArray(), "F1", ", ") + ")"; }

  // A Vector3 comes without parentheses, in the form that Vector3::FormString reads.
  std::string ToString(std::string_view format) const {
    const std::string text = components::Join(ToArray(), format, ", ");
    return N == 3 ? text : "(" + text + ")";
  }

  std::array<float, N> ToArray() const {
    std::array<float, N> values;
    for (int i = 0; i < N; ++i) {
      values[i] = Self().*V::COMPONENTS[i];
    }
    return values;
  }

private:
  // The cast holds only while V derives from VectorBase<V, N>; a type that passes another vector
  // as V would break it.
  V& Self() { return static_cast<V&>(*this); }
  const V& Self() const { return static_cast<const V&>(*this); }

  static float V::*Component(int index) {
    if (index < 0 || index >= N) {
      components::ThrowBadIndex("Vector" + std::to_string(N));
    }
    return V::COMPONENTS[index];
  }

  // `a` is a copy and doubles as the result, so the caller's vector is untouched.
  template <class Operation>
  static V Combine(V a, V b, Operation operation) {
    for (const auto component : V::COMPONENTS) {
      a.*component = operation(a.*component, b.*component);
    }
    return a;
  }
};

}  // namespace gannet::skills
