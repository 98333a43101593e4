#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// Single numbers. Everything here has a defined result for every input, NaN included.
namespace gannet {

constexpr float PI = 3.14159265358979f;
constexpr float DEG_TO_RAD = PI / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / PI;

// Unlike std::clamp it takes bounds in the wrong order, and turns NaN into the lower one.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return !(value >= low) ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
  return Clamp(value, 0, 1);
}

// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
  return from + (to - from) * t;
}

template <class T>
requires(!std::is_integral_v<T>) constexpr T
    Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// 1 for zero.
constexpr float Sign(float value) {
  return value >= 0 ? 1.0f : -1.0f;
}

// Drops the fraction; a number that does not fit gives the nearest that does, and NaN gives 0.
// Use it in place of a cast, which is undefined for those.
template <class Integer = int>
constexpr Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value >= static_cast<double>(Limits::max())) {
    return Limits::max();
  }
  if (value <= static_cast<double>(Limits::min())) {
    return Limits::min();
  }
  return value == value ? static_cast<Integer>(value) : 0;
}

// Halves go to the even neighbour.
inline float Round(float value) {
  return std::nearbyint(value);
}

inline int RoundToInt(double value) {
  return Truncate(std::nearbyint(value));
}

inline int FloorToInt(double value) {
  return Truncate(std::floor(value));
}

inline int CeilToInt(double value) {
  return Truncate(std::ceil(value));
}

// Two's-complement arithmetic, for integers that come from scripts and files.
template <class T>
constexpr T WrapAdd(T a, std::type_identity_t<T> b) {
  return static_cast<T>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

template <class T>
constexpr T WrapSubtract(T a, std::type_identity_t<T> b) {
  return static_cast<T>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

template <class T>
constexpr T WrapMultiply(T a, std::type_identity_t<T> b) {
  return static_cast<T>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// 0 where the divisor is 0.
constexpr float DivideOrZero(float value, float divisor) {
  return divisor == 0 ? 0 : value / divisor;
}

// Wraps into 0 to length.
float Repeat(float value, float length);

// The shortest signed turn between two angles in degrees.
float DeltaAngle(float from, float to);

// One step of a critically damped spring that never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace gannet
