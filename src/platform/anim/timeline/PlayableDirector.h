#pragma once

#include "platform/anim/timeline/Timeline.h"
#include "platform/scene/AnimatedBehaviour.h"

namespace gannet {

// At the timeline's end: keep showing it, start again, or stop.
enum class DirectorWrapMode { Hold, Loop, None };

// Plays a timeline. The behaviours of its clips and tracks live from `Play` to `Stop`.
class PlayableDirector final : public AnimatedBehaviour {
public:
  Ref<TimelineAsset> playableAsset;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
  bool playOnAwake = true;  // each time it is enabled
  double time = 0;

  void Play() { mIsPlaying = true; }
  void Pause() { mIsPlaying = false; }
  // Also goes back to time 0.
  void Stop();
  bool IsPlaying() const { return mIsPlaying; }
  double GetDuration() const { return playableAsset ? playableAsset->GetDuration() : 0; }

  // Shows the timeline at `time` now.
  void Evaluate();

private:
  struct Graph;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Animate() override;

  std::shared_ptr<Graph> mGraph;
  bool mIsPlaying = false;
};

}  // namespace gannet
