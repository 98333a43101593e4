#pragma once

#include "platform/anim/KeyTrack.h"
#include "platform/types/Object.h"

namespace gannet {

// What happens at a clip's end. Default plays once.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

constexpr bool Repeats(WrapMode mode) {
  return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

// The keys of one property (see AnimatedProperty) of one object.
struct ClipTrack {
  std::string path;  // from the object that plays the clip; empty for that one
  std::string property;
  KeyTrack keys;
};

// Keyed changes of an object and its descendants, for a clip player or an animator.
class AnimationClip final : public Asset {
public:
  using Tracks = std::shared_ptr<const std::vector<ClipTrack>>;

  // A clip named "Sailor@run" goes by "run" in a player, so that models can share state names.
  static std::string_view StateName(std::string_view clipName);

  const Tracks& GetTracks() const { return mTracks; }
  // Raises for a track without keys.
  void SetTracks(std::vector<ClipTrack> tracks);

  // In seconds: the time of the last key, unless set.
  float GetLength() const { return mLength > 0 ? mLength : mLastKeyTime; }
  void SetLength(float seconds) { mLength = seconds; }

  // Where in the clip a state is after playing for so long.
  float WrapTime(double time, WrapMode mode) const;

  WrapMode wrapMode = WrapMode::Default;

private:
  Tracks mTracks = std::make_shared<std::vector<ClipTrack>>();
  float mLastKeyTime = 0;
  float mLength = 0;
};

}  // namespace gannet
