/*
 * Stores keys of up to four numbers and samples them at a time. Keys come in through Add, also
 * from SetKeys, so times start at 0 or later, never go back, and all numbers are finite; the
 * binary search in Locate depends on this. Reading runs through a Reader: Locate turns a time into
 * a key and a fraction, and from these SpanOf gives two values to mix, or CubicAt a point on the
 * curve. Tangents lie in a second array, which is empty or as long as the keys.
 */
#include "platform/anim/KeyTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Exception.h"

namespace gannet {

Vector4 ToNumbers(std::span<const float> numbers) {
  Vector4 vector(0);
  // Writes through the address of x, which needs the four floats of a Vector4 to lie in a row.
  // GetKeys reads them the same way.
  std::copy_n(numbers.begin(), std::min<size_t>(numbers.size(), 4), &vector.x);
  return vector;
}

namespace {

// 1 for the time, and four each for the value, the in-tangent and the out-tangent.
constexpr size_t KEY_WITH_TANGENTS = 13;

bool IsFinite(const Vector4& numbers) {
  // One sum tests all four: an infinity or NaN carries through it, and opposite infinities add up
  // to NaN.
  return std::isfinite(numbers.x + numbers.y + numbers.z + numbers.w);
}

}  // namespace

void KeyTrack::Add(float time, const Vector4& value, const Tangents& tangents) {
  // Checked before the key is stored, so that a throw leaves the track as it was.
  if (!IsFinite(tangents.in) || !IsFinite(tangents.out)) {
    throw FormatException("a key holds a number that is not finite");
  }
  Add(time, value);
  // Tangents are kept only for a track that has some, and the keys before the first are flat.
  mTangents.resize(mKeys.size());
  // The shorter Add has already appended a flat entry if the track had tangents; otherwise the
  // resize made one for each key. Either way the last entry belongs to the new key.
  mTangents.back() = tangents;
}

void KeyTrack::Add(float time, const Vector4& value) {
  if (!std::isfinite(time) || !IsFinite(value)) {
    throw FormatException("a key holds a number that is not finite");
  }
  // EndTime is 0 for an empty track, so this also refuses a negative first time. Equal times pass
  // and make a jump.
  if (time < EndTime()) {
    throw FormatException("key times must start at 0 or later and never go back");
  }
  mKeys.push_back({time, value});
  // Keeps the tangents as long as the keys once there are some.
  if (!mTangents.empty()) {
    mTangents.emplace_back();
  }
}

// A key comes out with 5 numbers, or 13 with tangents, whatever count it was set with; SetKeys
// accepts both forms.
std::vector<std::vector<float>> KeyTrack::GetKeys() const {
  std::vector<std::vector<float>> keys;
  for (size_t i = 0; i < mKeys.size(); ++i) {
    std::vector<float>& key = keys.emplace_back();
    key.push_back(mKeys[i].time);
    for (const Vector4* numbers : {&mKeys[i].value, mTangents.empty() ? nullptr : &mTangents[i].in,
                                   mTangents.empty() ? nullptr : &mTangents[i].out}) {
      if (numbers != nullptr) {
        key.insert(key.end(), &numbers->x, &numbers->x + 4);
      }
    }
  }
  return keys;
}

void KeyTrack::SetKeys(const std::vector<std::vector<float>>& keys) {
  // The old keys go first, so a throw further down leaves the track with the new keys read up to
  // then.
  mKeys.clear();
  mTangents.clear();
  for (const std::vector<float>& key : keys) {
    // Skips the time. The minimum keeps the offset within an empty key, which then reaches the
    // throw below.
    const std::span numbers = std::span(key).subspan(std::min<size_t>(key.size(), 1));
    if (key.size() == KEY_WITH_TANGENTS) {
      Add(key[0], ToNumbers(numbers),
          {ToNumbers(numbers.subspan(4)), ToNumbers(numbers.subspan(8))});
    } else if (key.size() >= 2 && key.size() <= 5) {
      Add(key[0], ToNumbers(numbers));
    } else {
      throw FormatException(
          "a key is a time and one to four numbers, or a time and four numbers of its value, its "
          "in-tangent and its out-tangent");
    }
  }
}

std::pair<size_t, float> KeyTrack::Reader::Locate(float time) const {
  const std::span keys(mKeys, mCount);
  // The index of the first key later than the time. With keys at 0, 2 and 4, time 3 gives 2, and
  // the result is key 1 and 0.5.
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
  if (next == 0 || next == mCount || mInterpolation == Interpolation::Step) {
    return {next == 0 ? 0 : next - 1, 0.0f};
  }
  const float start = mKeys[next - 1].time;
  // The divisor is above zero, as the time lies at or after the one key and before the other.
  return {next - 1, (time - start) / (mKeys[next].time - start)};
}

// The result refers to values inside the track's keys and is valid only as long as they are.
KeyTrack::Span KeyTrack::Reader::SpanAt(float time) const {
  const auto [from, t] = Locate(time);
  return SpanOf(from, t);
}

KeyTrack::Span KeyTrack::Reader::SpanOf(size_t from, float t) const {
  // At 0 there may be no next key, as on the last one, so the same value serves for both ends.
  if (t == 0) {
    return {mKeys[from].value, mKeys[from].value, 0};
  }
  const float fraction = mInterpolation == Interpolation::Smooth ? t * t * (3 - 2 * t) : t;
  return {mKeys[from].value, mKeys[from + 1].value, fraction};
}

Vector4 KeyTrack::Reader::ValueAt(float time) const {
  const auto [from, t] = Locate(time);
  // A `t` above 0 means that a next key exists, which CubicAt reads. At 0 the key's own value
  // comes from SpanOf.
  if (mInterpolation == Interpolation::Cubic && t > 0) {
    return CubicAt(from, t);
  }
  const Span span = SpanOf(from, t);
  return span.from + (span.to - span.from) * span.fraction;
}

Vector4 KeyTrack::Reader::CubicAt(size_t from, float t) const {
  const float interval = mKeys[from + 1].time - mKeys[from].time;
  const Tangents flat;
  const Vector4& leaving = mTangents == nullptr ? flat.out : mTangents[from].out;
  const Vector4& arriving = mTangents == nullptr ? flat.in : mTangents[from + 1].in;
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Slopes are per second while `t` runs from 0 to 1, hence the factor `interval`. Halfway, the
  // values weigh 0.5 each and the slopes 0.125 and -0.125 of the interval.
  return mKeys[from].value * (2 * t3 - 3 * t2 + 1) + leaving * (interval * (t3 - 2 * t2 + t)) +
         mKeys[from + 1].value * (3 * t2 - 2 * t3) + arriving * (interval * (t3 - t2));
}

}  // namespace gannet
