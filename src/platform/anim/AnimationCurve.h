#pragma once

#include <initializer_list>
#include <vector>

namespace gannet {

// One key of a curve. Tangents are slopes, in value per unit of time.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  bool operator==(const Keyframe&) const = default;
};

// A function of time through keys, cubic between each two and constant outside them. A plain value:
// whoever has one owns its keys.
class AnimationCurve {
public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  // Two keys with flat tangents.
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  // 0 without keys. An infinite tangent holds the earlier key's value up to the next key.
  float Evaluate(float time) const;

  // In order of time.
  const std::vector<Keyframe>& Keys() const { return mKeys; }
  // Keys without a finite time are dropped.
  void SetKeys(std::vector<Keyframe> keys);
  int Length() const { return static_cast<int>(mKeys.size()); }
  // The time of the last key; 0 without keys.
  float EndTime() const { return mKeys.empty() ? 0 : mKeys.back().time; }

  bool operator==(const AnimationCurve&) const = default;

private:
  std::vector<Keyframe> mKeys;
};

}  // namespace gannet
