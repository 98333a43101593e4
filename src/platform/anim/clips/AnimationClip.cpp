/*
 * Cuts state names out of clip names, takes in tracks along with the time of their last key, and
 * wraps play time into the clip's length.
 */
#include "platform/anim/clips/AnimationClip.h"

namespace gannet {

std::string_view AnimationClip::StateName(std::string_view clipName) {
  // Without an '@', find gives npos, and npos + 1 is 0, so the whole name comes back.
  return clipName.substr(clipName.find('@') + 1);
}

void AnimationClip::SetTracks(std::vector<ClipTrack> tracks) {
  float lastKeyTime = 0;
  for (const ClipTrack& track : tracks) {
    if (track.keys.IsEmpty()) {
      throw FormatException("the track of \"{}\" has no keys", track.property);
    }
    lastKeyTime = std::max(lastKeyTime, track.keys.EndTime());
  }
  mLastKeyTime = lastKeyTime;
  // A new list each time: PoseBlender compares the pointers to notice that it must bind again.
  mTracks = std::make_shared<std::vector<ClipTrack>>(std::move(tracks));
}

float AnimationClip::WrapTime(double time, WrapMode mode) const {
  const double length = GetLength();
  if (Repeats(mode) && length > 0) {
    const double period = mode == WrapMode::PingPong ? 2 * length : length;
    // Rounding down also handles negative time: -0.5 in a loop of 2 seconds gives 1.5. For
    // PingPong the period is 4, so 7 becomes 3, and the next line mirrors that to 1.
    time -= std::floor(time / period) * period;
    time = time > length ? period - time : time;
  }
  return static_cast<float>(Clamp(time, 0, length));
}

}  // namespace gannet
