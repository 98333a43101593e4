#include "platform/anim/KeyTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Exception.h"

namespace gannet {

Vector4 ToNumbers(std::span<const float> numbers) {
  Vector4 vector(0);
  std::copy_n(numbers.begin(), std::min<size_t>(numbers.size(), 4), &vector.x);
  return vector;
}

void KeyTrack::Add(float time, const Vector4& value) {
  if (!std::isfinite(time + value.x + value.y + value.z + value.w)) {
    throw FormatException("a key holds a number that is not finite");
  }
  if (time < EndTime()) {
    throw FormatException("key times must start at 0 or later and never go back");
  }
  mTimes.push_back(time);
  mValues.push_back(value);
}

std::vector<std::vector<float>> KeyTrack::GetKeys() const {
  std::vector<std::vector<float>> keys;
  for (size_t i = 0; i < mTimes.size(); ++i) {
    keys.push_back({mTimes[i], mValues[i].x, mValues[i].y, mValues[i].z, mValues[i].w});
  }
  return keys;
}

void KeyTrack::SetKeys(const std::vector<std::vector<float>>& keys) {
  mTimes.clear();
  mValues.clear();
  for (const std::vector<float>& key : keys) {
    if (key.size() < 2 || key.size() > 5) {
      throw FormatException("a key is a time and one to four numbers");
    }
    Add(key[0], ToNumbers(std::span(key).subspan(1)));
  }
}

KeyTrack::Span KeyTrack::SpanAt(float time) const {
  const size_t next = std::ranges::upper_bound(mTimes, time) - mTimes.begin();
  const size_t previous = next == 0 ? 0 : next - 1;
  if (next == 0 || next == mTimes.size() || interpolation == Interpolation::Step) {
    return {mValues[previous], mValues[previous], 0};
  }
  const float t = (time - mTimes[previous]) / (mTimes[next] - mTimes[previous]);
  const float fraction = interpolation == Interpolation::Smooth ? t * t * (3 - 2 * t) : t;
  return {mValues[previous], mValues[next], fraction};
}

Vector4 KeyTrack::ValueAt(float time) const {
  const Span span = SpanAt(time);
  return span.from + (span.to - span.from) * span.fraction;
}

}  // namespace gannet
