#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/skeleton/SkeletonData.h"

namespace gannet {

class Skeleton;

// One animation that plays or waits on a track.
struct TrackEntry {
  const SkeletonClip* animation = nullptr;  // null for the empty animation
  bool loop = false;
  float delay = 0;  // still to pass before it plays; for a queued one, its predecessor's time
  float trackTime = 0;

  float AnimationEnd() const { return animation ? animation->duration : 0; }
  float AnimationTime() const;
};

// The numbered tracks of a skeleton, each playing one animation with others queued behind it.
// Higher tracks override lower ones. Owned by the component that draws the skeleton. An entry that
// an operation returns is valid until the next one.
class SkeletonState {
public:
  static constexpr int MAX_TRACKS = 256;

  explicit SkeletonState(std::shared_ptr<const SkeletonData> data) : mData(std::move(data)) {}

  // These throw for a track outside 0 to MAX_TRACKS - 1 and for a name that the skeleton lacks.
  // Setting replaces all that the track holds.
  TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry& SetEmptyAnimation(int track);
  // Starts `delay` seconds after the start of the entry before it, or from now on a free track.
  // Without a delay it follows the end of that entry's current pass.
  TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay);

  // The skeleton keeps the pose that it has.
  void ClearTracks() { mTracks.clear(); }
  const TrackEntry* GetCurrent(int track) const;

  void Update(float deltaTime);
  // Lays the tracks over the set-up pose. Does nothing while no track plays.
  void Apply(Skeleton& skeleton) const;

private:
  using Track = std::deque<TrackEntry>;

  Track& TrackAt(int track);
  const SkeletonClip& RequireAnimation(std::string_view name) const;
  static void UpdateTrack(Track& track, float deltaTime);

  std::shared_ptr<const SkeletonData> mData;
  std::vector<Track> mTracks;
};

}  // namespace gannet
