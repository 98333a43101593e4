#pragma once

#include <span>

#include "platform/types/Object.h"

namespace gannet {

class PlayableBehaviour;

// One clip of a track, as the track's mixer sees it. The weight is 0 while the clip does not play.
struct PlayableInput {
  std::shared_ptr<PlayableBehaviour> behaviour;
  float weight = 0;
};

// Where a clip or a mixer stands in one frame. For a clip the times are its own; for a mixer, the
// timeline's.
struct Playable {
  double time = 0;
  double duration = 0;
  std::span<const PlayableInput> inputs;  // of a mixer
};

// What a clip or a track does while a director plays it. The director owns it.
class PlayableBehaviour {
public:
  virtual ~PlayableBehaviour() = default;

  // When a clip is entered, before its first frame.
  virtual void OnBehaviourPlay(const Playable& /*playable*/) {}
  // Every frame: the playing clips of a track, then its mixer.
  virtual void ProcessFrame(const Playable& /*playable*/) {}
};

// The stored values of one clip. Subclasses are named by "type" in a timeline's file.
class PlayableAsset : public Bindable {
public:
  virtual std::shared_ptr<PlayableBehaviour> CreatePlayable() const = 0;
};

// Its weight rises and falls over the ease times, or over its overlaps with other clips.
struct TimelineClip {
  double start = 0;
  double duration = 1;
  double easeIn = 0;
  double easeOut = 0;
  std::shared_ptr<PlayableAsset> asset;

  double End() const { return start + duration; }
};

// A row of clips. A subclass, named by "type" in a timeline's file, brings its own mixer.
class TrackAsset : public Bindable {
public:
  std::vector<TimelineClip> clips;

  virtual std::shared_ptr<PlayableBehaviour> CreateTrackMixer() const { return nullptr; }
};

class TimelineAsset final : public Asset {
public:
  std::vector<std::shared_ptr<TrackAsset>> tracks;

  // The end of its last clip.
  double GetDuration() const;
};

}  // namespace gannet
