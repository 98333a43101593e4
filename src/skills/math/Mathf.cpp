/*
 * Scalar math for the skill model: float versions of the standard functions, interpolation,
 * wrapping, angles in degrees, damped motion and line intersection. The angle functions rest on
 * DeltaAngle(), which rests on Repeat(), so a change to the wrapping reaches all of them. No state
 * is kept here; SmoothDamp() leaves its velocity with the caller between calls.
 */
#include "skills/math/Mathf.h"

#include <algorithm>

#include "platform/base/Scalar.h"
#include "skills/math/Vector.h"

namespace gannet::skills::Mathf {
namespace {

float Narrow(double value) {
  return static_cast<float>(value);
}

// Zero when the vectors are parallel or one of them is zero, which the intersection tests rely on.
float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

float Sin(float f) {
  return Narrow(std::sin(double{f}));
}
float Cos(float f) {
  return Narrow(std::cos(double{f}));
}
float Tan(float f) {
  return Narrow(std::tan(double{f}));
}
float Asin(float f) {
  return Narrow(std::asin(double{f}));
}
float Acos(float f) {
  return Narrow(std::acos(double{f}));
}
float Atan(float f) {
  return Narrow(std::atan(double{f}));
}
float Atan2(float y, float x) {
  return Narrow(std::atan2(double{y}, double{x}));
}
float Exp(float power) {
  return Narrow(std::exp(double{power}));
}
float Log(float f) {
  return Narrow(std::log(double{f}));
}
float Log(float f, float base) {
  return Narrow(std::log(double{f}) / std::log(double{base}));
}
float Log10(float f) {
  return Narrow(std::log10(double{f}));
}
float Pow(float f, float p) {
  return Narrow(std::pow(double{f}, double{p}));
}

int Abs(int value) {
  // The lowest int has no positive counterpart, so it is raised by one first and gives the highest
  // int.
  return std::abs(Max(value, -std::numeric_limits<int>::max()));
}

float Min(std::span<const float> values) {
  return values.empty() ? 0 : std::ranges::min(values);
}
int Min(std::span<const int> values) {
  return values.empty() ? 0 : std::ranges::min(values);
}
float Max(std::span<const float> values) {
  return values.empty() ? 0 : std::ranges::max(values);
}
int Max(std::span<const int> values) {
  return values.empty() ? 0 : std::ranges::max(values);
}

int CeilToInt(float f) {
  // The qualifier is needed: an unqualified call would find this function itself and recurse
  // without end.
  return gannet::CeilToInt(f);
}
int FloorToInt(float f) {
  return gannet::FloorToInt(f);
}
int RoundToInt(float f) {
  return gannet::RoundToInt(f);
}

float LerpAngle(float a, float b, float t) {
  // From 350 to 10 at t = 0.5 this gives 360, since the result is not wrapped back into one turn.
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
  // Equal ends would divide by zero, so they give 0. Reversed ends work: from 20 to 10, the value
  // 15 gives 0.5.
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  const float s = 3 * t * t - 2 * t * t * t;
  return to * s + from * (1 - s);
}

float Repeat(float t, float length) {
  // Floor, unlike truncation, keeps negative input in range: -30 with a length of 360 gives 330.
  // `length` must not be 0.
  return t - Floor(t / length) * length;
}

float PingPong(float t, float length) {
  // With a length of 3, t = 5 lies on the way back: 3 - |5 - 3| = 1.
  return length - Abs(Repeat(t, 2 * length) - length);
}

float DeltaAngle(float current, float target) {
  const float delta = Repeat(target - current, 360);
  // The result is above -180 and at most 180. From 10 to 350 the wrapped difference is 340, which
  // becomes -20.
  return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxDelta) {
  return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
}

float Gamma(float value, float absmax, float gamma) {
  const float size = Abs(value);
  // With an `absmax` of 10 and a gamma of 2, 5 becomes 2.5; values beyond `absmax` pass unchanged.
  return size > absmax ? value : Sign(value) * Pow(size / absmax, gamma) * absmax;
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value. The fixed lower bound is needed near zero, where a
  // relative one shrinks to nothing and the strict comparison would reject even 0 and 0.
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), 8 * Epsilon);
}

DampingStep::DampingStep(float smoothTime, float maxSpeed, float deltaTime) : deltaTime(deltaTime) {
  // The lower bound keeps the division below finite when the caller passes 0 or less.
  smoothTime = Max(0.0001f, smoothTime);
  omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x). A `smoothTime` of 0.5 and a step of 0.25 give x = 1 and a decay of about
  // 0.368.
  decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  maxChange = maxSpeed * smoothTime;
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
  const DampingStep step(smoothTime, maxSpeed, deltaTime);
  const float change = Clamp(current - target, -step.maxChange, step.maxChange);
  float output = (current - change) + step.Advance(change, currentVelocity);
  // True when the output has reached or passed the target on the side it was heading for: from 0
  // to 10, an output of 10.2 is set to 10.
  const bool overshot = (target - current > 0) == (output > target);
  if (overshot) {
    output = target;
    currentVelocity = (output - target) / deltaTime;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
  return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime,
                    maxSpeed, deltaTime);
}

bool LineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& result) {
  const float d = Cross(p2 - p1, p4 - p3);
  if (d == 0) {
    return false;
  }
  // For (0,0)-(2,0) and (1,-1)-(1,1), d is 4 and the factor 2 / 4, so the lines meet at (1,0).
  // Parallel lines have returned above with `result` untouched.
  result = p1 + Cross(p3 - p1, p4 - p3) / d * (p2 - p1);
  return true;
}

bool LineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& result) {
  const float d = Cross(p2 - p1, p4 - p3);
  if (d == 0) {
    return false;
  }
  const float u = Cross(p3 - p1, p4 - p3) / d;
  const float v = Cross(p3 - p1, p2 - p1) / d;
  // `u` and `v` are the positions along the first and second segment, with the end points
  // included. If the second segment above stood at x = 3, `u` would be 1.5: the lines meet, the
  // segments do not.
  if (u < 0 || u > 1 || v < 0 || v > 1) {
    return false;
  }
  return LineIntersection(p1, p2, p3, p4, result);
}

}  // namespace gannet::skills::Mathf
