/*
 * Turns keys into a function of time: a binary search finds the two keys round the time asked for,
 * and a cubic joins them. The constructors that take keys, and through them Linear and EaseInOut,
 * go through SetKeys, which leaves the keys sorted and with finite times. The search in Evaluate
 * relies on that order.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace gannet {
namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
    return from.value;
  }
  // Not zero: Evaluate picks `to` strictly later than the time and `from` at or before it.
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float u = 1 - t;
  // Adds what the slopes contribute to the flat-ended curve. From 0 to 1 over a span of 1 with
  // both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
  const float bend = span * t * u * (u * from.outTangent - t * to.inTangent);
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  SetKeys(keys);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime,
                                      float endValue) {
  const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime,
                                         float endValue) {
  return {{startTime, startValue}, {endTime, endValue}};
}

float AnimationCurve::Evaluate(float time) const {
  if (mKeys.empty()) {
    return 0;
  }
  // Written as a negation so that NaN also ends here. Past this test the search cannot return the
  // first key, so `next - 1` exists.
  if (!(time > mKeys.front().time)) {
    return mKeys.front().value;
  }
  const auto next = std::ranges::upper_bound(mKeys, time, {}, &Keyframe::time);
  return next == mKeys.end() ? mKeys.back().value : Hermite(*(next - 1), *next, time);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  std::erase_if(keys, [](const Keyframe& key) { return !std::isfinite(key.time); });
  // Stable, so keys of equal time keep their given order and make a jump: the curve arrives at the
  // first of them and leaves from the last.
  std::ranges::stable_sort(keys, {}, &Keyframe::time);
  mKeys = std::move(keys);
}

}  // namespace gannet
