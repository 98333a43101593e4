/*
 * Keeps a queue of animations for each track and lays their current poses on a skeleton. The front
 * entry plays; Update advances its time and moves to the next entry once that one's delay is
 * reached. Apply then samples the front entries from the lowest track up, so a higher track
 * overwrites what it shares with a lower one.
 */
#include "platform/anim/skeleton/SkeletonState.h"

#include <utility>

#include "platform/anim/skeleton/Skeleton.h"
#include "platform/base/Exception.h"

namespace gannet {
namespace {

float EndOfPass(const TrackEntry& entry) {
  // A looping clip of 2 seconds at track time 5 is in its third pass, which ends at 6. One that
  // doesn't loop and is already past its end gives the current time, so a follower starts at once.
  const float duration = entry.AnimationEnd();
  return entry.loop && duration > 0 ? duration * (1 + std::floor(entry.trackTime / duration))
                                    : std::max(duration, entry.trackTime);
}

}  // namespace

float TrackEntry::AnimationTime() const {
  const float duration = AnimationEnd();
  // For a clip of 2 seconds, track time 5 gives 1 when looping and otherwise holds at 2.
  return loop && duration > 0 ? Repeat(trackTime, duration) : Clamp(trackTime, 0, duration);
}

TrackEntry& SkeletonState::SetAnimation(int track, std::string_view name, bool loop) {
  // Looked up before the track is touched, so an unknown name leaves it as it was.
  const SkeletonClip& clip = RequireAnimation(name);
  return SetEmptyAnimation(track) = {&clip, loop};
}

TrackEntry& SkeletonState::SetEmptyAnimation(int track) {
  Track& entries = TrackAt(track);
  entries.clear();
  return entries.emplace_back();
}

TrackEntry& SkeletonState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  const SkeletonClip& clip = RequireAnimation(name);
  Track& entries = TrackAt(track);
  if (!(delay > 0)) {
    delay = entries.empty() ? 0 : EndOfPass(entries.back());
  }
  return entries.emplace_back() = {&clip, loop, delay};
}

const TrackEntry* SkeletonState::GetCurrent(int track) const {
  return InRange(mTracks, track) && !mTracks[track].empty() ? &mTracks[track].front() : nullptr;
}

void SkeletonState::Update(float deltaTime) {
  for (Track& track : mTracks) {
    if (!track.empty()) {
      UpdateTrack(track, deltaTime);
    }
  }
}

void SkeletonState::UpdateTrack(Track& track, float deltaTime) {
  // The wait uses up the step first: a delay of 0.3 and a step of 0.5 leave 0.2 for playing.
  const float waited = std::min(track.front().delay, deltaTime);
  track.front().delay -= waited;
  track.front().trackTime += deltaTime - waited;
  // A loop, because one long step can pass several short entries.
  while (track.size() > 1 && track[0].delay <= 0 && track[0].trackTime >= track[1].delay) {
    // The overshoot carries over: 2.1 against a delay of 2 starts the next at 0.1. The limit is
    // for an entry queued with a delay long past, which would otherwise start in its middle.
    track[1].trackTime = std::min(track[0].trackTime - track[1].delay, deltaTime);
    track[1].delay = 0;
    track.pop_front();
  }
}

void SkeletonState::Apply(Skeleton& skeleton) const {
  bool reset = false;
  for (const Track& track : mTracks) {
    if (track.empty() || track.front().delay > 0) {
      continue;
    }
    // Reset once, and only if some track plays. The empty animation counts as playing, so alone it
    // shows the set-up pose.
    if (!std::exchange(reset, true)) {
      skeleton.SetToSetupPose();
    }
    if (const TrackEntry& entry = track.front(); entry.animation) {
      skeleton.Apply(*entry.animation, entry.AnimationTime());
    }
  }
}

SkeletonState::Track& SkeletonState::TrackAt(int track) {
  if (track < 0 || track >= MAX_TRACKS) {
    ThrowIndexOutOfRange(track, MAX_TRACKS);
  }
  if (!InRange(mTracks, track)) {
    mTracks.resize(track + 1);
  }
  return mTracks[track];
}

const SkeletonClip& SkeletonState::RequireAnimation(std::string_view name) const {
  const SkeletonClip* clip = mData->FindAnimation(name);
  if (!clip) {
    throw ArgumentException("the skeleton has no animation \"{}\"", name);
  }
  return *clip;
}

}  // namespace gannet
