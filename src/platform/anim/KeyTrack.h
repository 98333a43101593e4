#pragma once

#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/LineAligned.h"
#include "platform/base/Math.h"

namespace gannet {

// Cubic follows, between two keys, the curve whose slopes at them are the first key's out-tangent
// and the second key's in-tangent.
enum class Interpolation { Linear, Step, Smooth, Cubic };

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

  // The slopes of a key, in value per second, for Cubic.
  struct Tangents {
    Vector4 in{0};
    Vector4 out{0};
  };

  Interpolation interpolation = Interpolation::Linear;

  // Throws unless the numbers are finite and the time is neither negative nor before the last
  // key's. A key without tangents has flat ones.
  void Add(float time, const Vector4& value, const Tangents& tangents);
  void Add(float time, const Vector4& value);

  // Each key is its time and then one to four numbers; in a track that has tangents, its time, four
  // numbers, four of the in-tangent and four of the out-tangent.
  std::vector<std::vector<float>> GetKeys() const;
  void SetKeys(const std::vector<std::vector<float>>& keys);

  bool IsEmpty() const { return mKeys.empty(); }
  float EndTime() const { return mKeys.empty() ? 0 : mKeys.back().time; }

  // These need at least one key. Outside the keys, the nearest one holds. The span of a Cubic track
  // is that of Linear.
  Span SpanAt(float time) const { return Read().SpanAt(time); }
  Vector4 ValueAt(float time) const { return Read().ValueAt(time); }

private:
  // A key's time beside its value, so that finding and reading it takes one block of memory.
  struct Key {
    float time;
    Vector4 value;
  };

public:
  // The keys and interpolation of a track, for one that reads it every frame without reaching
  // through the track. Valid while the track is neither changed nor gone.
  class Reader {
  public:
    Interpolation GetInterpolation() const { return mInterpolation; }
    // As those of the track.
    Span SpanAt(float time) const;
    Vector4 ValueAt(float time) const;

  private:
    friend class KeyTrack;

    Reader(std::span<const Key> keys, const Tangents* tangents, Interpolation interpolation)
        : mKeys(keys.data()),
          mTangents(tangents),
          mCount(static_cast<uint32_t>(keys.size())),
          mInterpolation(interpolation) {}

    // The key at or before a time, and how far the time is on to the next one; 0 where a key
    // holds.
    std::pair<size_t, float> Locate(float time) const;
    Span SpanOf(size_t from, float t) const;
    // Between a key and the next, `t` of the way.
    Vector4 CubicAt(size_t from, float t) const;

    const Key* mKeys;
    const Tangents* mTangents;  // null when the keys have none
    uint32_t mCount;
    Interpolation mInterpolation;
  };

  Reader Read() const {
    return {mKeys, mTangents.empty() ? nullptr : mTangents.data(), interpolation};
  }

private:
  LineAlignedVector<Key> mKeys;
  std::vector<Tangents> mTangents;  // empty, or one for each key
};

}  // namespace gannet
