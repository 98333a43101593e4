#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>

namespace gannet::skills {

struct Vector2;

namespace MathfInternal {
inline constexpr float FloatMinNormal = std::numeric_limits<float>::min();
inline constexpr float FloatMinDenormal = std::numeric_limits<float>::denorm_min();
inline constexpr bool IsFlushToZeroEnabled = false;
}  // namespace MathfInternal

// The scalar half of the skill model's own single-precision math. It stays apart from the
// platform's so that a skill's numbers do not move when the platform's rules do.
namespace Mathf {

inline constexpr float PI = 3.14159274f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -Infinity;
inline constexpr float Deg2Rad = 0.0174532924f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Epsilon = MathfInternal::IsFlushToZeroEnabled
                                     ? MathfInternal::FloatMinNormal
                                     : MathfInternal::FloatMinDenormal;

// These work in double precision and round once, so they agree across C libraries.
float Sin(float f);
float Cos(float f);
float Tan(float f);
float Asin(float f);
float Acos(float f);
float Atan(float f);
float Atan2(float y, float x);
float Exp(float power);
float Log(float f);
float Log(float f, float base);
float Log10(float f);
float Pow(float f, float p);

inline float Sqrt(float f) {
  return std::sqrt(f);
}
inline float Abs(float f) {
  return std::fabs(f);
}
// The lowest int has no opposite and gives the highest.
int Abs(int value);

constexpr float Min(float a, float b) {
  return a >= b ? b : a;
}
constexpr int Min(int a, int b) {
  return a >= b ? b : a;
}
constexpr float Max(float a, float b) {
  return a <= b ? b : a;
}
constexpr int Max(int a, int b) {
  return a <= b ? b : a;
}
// No values give 0.
float Min(std::span<const float> values);
int Min(std::span<const int> values);
float Max(std::span<const float> values);
int Max(std::span<const int> values);

inline float Ceil(float f) {
  return std::ceil(f);
}
inline float Floor(float f) {
  return std::floor(f);
}
// Halves go to the even neighbour.
inline float Round(float f) {
  return std::nearbyint(f);
}
// Values beyond the range of int saturate, and NaN gives 0.
int CeilToInt(float f);
int FloorToInt(float f);
int RoundToInt(float f);

constexpr float Sign(float f) {
  return f >= 0 ? 1.0f : -1.0f;
}
constexpr float Clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}
float LerpAngle(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float SmoothStep(float from, float to, float t);

float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float Gamma(float value, float absmax, float gamma);
bool Approximately(float a, float b);

// One step of a critically damped spring; shared by the scalar and the vector SmoothDamp.
struct DampingStep {
  DampingStep(float smoothTime, float maxSpeed, float deltaTime);

  // Updates `velocity` and gives what is left of `change`, the offset from the target.
  template <class T>
  T Advance(T change, T& velocity) const {
    const T push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    return (change + push) * decay;
  }

  float deltaTime;
  float omega;
  float decay;
  float maxChange;
};

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime);

// Where p1p2 meets p3p4. `result` is written only when they do.
bool LineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& result);
bool LineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& result);

// A non-negative number made of eight bytes of a standard random bit generator.
template <class Generator>
int64_t RandomToLong(Generator& random) {
  std::uniform_int_distribution<unsigned> nextByte(0, 255);
  uint64_t bits = 0;
  for (int shift = 0; shift < 64; shift += 8) {
    bits |= uint64_t{nextByte(random)} << shift;
  }
  return static_cast<int64_t>(bits & ~(uint64_t{1} << 63));
}

}  // namespace Mathf

}  // namespace gannet::skills
