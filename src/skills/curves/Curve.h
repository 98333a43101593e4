#pragma once

#include <memory>
#include <span>
#include <vector>

#include "skills/curves/KeyChain.h"

namespace gannet {
struct Keyframe;
}

namespace gannet::skills {

class Curve;

// A key of a Curve.
struct ScalarCurveKey : HermiteKey<ScalarCurveKey, float> {
  ScalarCurveKey() = default;
  ScalarCurveKey(float time, float value, float inTangent = 0, float outTangent = 0);
  ScalarCurveKey(const Keyframe& key, float normalizeTime);

  // Calculates the segment to the next key, if there is one.
  void CalculateABCD();
  void Detach();

  // Stretches this segment's slopes and values. A curve's first and last values stay exact.
  float scale = 1;
  std::weak_ptr<Curve> _parent;
};

// A scalar curve through keys with tangents. Held by shared pointer, so that its keys can name it.
class Curve : public KeyChain<ScalarCurveKey>, public std::enable_shared_from_this<Curve> {
public:
  using CurveKeyframe = ScalarCurveKey;

  // A curve of the given keys, with its segments calculated.
  static std::shared_ptr<Curve> Create(const std::vector<KeyPtr>& keys = {});

  // Appends; `calculate` also calculates the segment that leads to the key.
  void addKey(KeyPtr key, bool calculate);
  // Inserts where time `t` belongs. The key keeps its own time; none makes an empty key.
  KeyPtr addKey(float t, KeyPtr key);

  void CalculateAll();
  std::shared_ptr<Curve> Clone() const;

  // These edit keys and leave the coefficients as they are.
  void SetStartValue(float value);
  void SetEndValue(float value);
  void SetScale(float scale);

  std::vector<Keyframe> toAnimationCurveKey() const;
  // Replaces the keys and calculates nothing.
  void fromAnimationCurveKey(std::span<const Keyframe> keys, float normalizeTime);
};

}  // namespace gannet::skills
