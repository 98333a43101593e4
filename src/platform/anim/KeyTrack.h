#pragma once

#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace gannet {

enum class Interpolation { Linear, Step, Smooth };

// The first four numbers, filled up with zeros.
Vector4 ToNumbers(std::span<const float> numbers);

inline Vector4 ToNumbers(const Color& color) {
  return {color.r, color.g, color.b, color.a};
}

inline Vector4 ToNumbers(const Quaternion& rotation) {
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quaternion ToRotation(const Vector4& numbers) {
  return Normalized(Quaternion(numbers.w, numbers.x, numbers.y, numbers.z));
}

// Values of up to four numbers over time, as clips and skeletons store them. A plain value.
class KeyTrack {
public:
  // The two keys round a time, and how far the time is from the first to the second.
  struct Span {
    const Vector4& from;
    const Vector4& to;
    float fraction;
  };

  Interpolation interpolation = Interpolation::Linear;

  // Throws unless the numbers are finite and the time is neither negative nor before the last
  // key's.
  void Add(float time, const Vector4& value);

  // Each key is its time and then one to four numbers.
  std::vector<std::vector<float>> GetKeys() const;
  void SetKeys(const std::vector<std::vector<float>>& keys);

  bool IsEmpty() const { return mTimes.empty(); }
  float EndTime() const { return mTimes.empty() ? 0 : mTimes.back(); }

  // These need at least one key. Outside the keys, the nearest one holds.
  Span SpanAt(float time) const;
  Vector4 ValueAt(float time) const;

private:
  std::vector<float> mTimes;
  std::vector<Vector4> mValues;
};

}  // namespace gannet
