#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"

namespace gannet {

enum class Interpolation { Linear, Step, Smooth };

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
