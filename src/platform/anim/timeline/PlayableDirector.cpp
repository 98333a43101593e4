/*
 * Plays a timeline by handing each track the current time. Evaluate builds a graph of behaviours
 * on first use or when the asset changes, and each TrackRun in it works out which clips are active
 * and how strongly. Animate moves the time on, shows the result and applies the wrap mode at the
 * end. Stop drops the graph, so the next evaluation starts with new behaviours.
 */
#include "platform/anim/timeline/PlayableDirector.h"

#include "platform/base/Scalar.h"

namespace gannet {
namespace {

// Where two clips overlap, the earlier eases out and the later eases in for just that long.
void EaseOverlaps(std::vector<TimelineClip>& clips) {
  for (TimelineClip& earlier : clips) {
    for (TimelineClip& later : clips) {
      // Clips at 0 to 4 and 3 to 6 both get an ease of 1. Equal starts, or a later clip that ends
      // before the earlier one, are left alone.
      if (earlier.start < later.start && later.start < earlier.End() &&
          earlier.End() <= later.End()) {
        earlier.easeOut = later.easeIn = earlier.End() - later.start;
      }
    }
  }
}

double Ramp(double time, double length) {
  // A length of 0 means no easing, so the weight is full at once.
  return length > 0 ? Clamp(time / length, 0, 1) : 1;
}

// The behaviours of one track, with its own copy of the clips' times.
class TrackRun {
public:
  explicit TrackRun(const TrackAsset& track)
      : mClips(track.clips), mIsInside(mClips.size()), mMixer(track.CreateTrackMixer()) {
    EaseOverlaps(mClips);
    for (const TimelineClip& clip : mClips) {
      // One input for each clip, even without a behaviour, so that indices match between the
      // lists.
      mInputs.push_back({clip.asset ? clip.asset->CreatePlayable() : nullptr});
    }
  }

  void Evaluate(double time, double duration) {
    for (size_t i = 0; i < mClips.size(); ++i) {
      EvaluateClip(i, time, duration);
    }
    // The mixer comes after all the clips because it reads the weights they have just set.
    if (mMixer) {
      mMixer->ProcessFrame({time, duration, mInputs});
    }
  }

  // Makes clips count as entered again, so after a loop even one that spans the whole timeline
  // gets OnBehaviourPlay.
  void LeaveClips() { mIsInside.assign(mClips.size(), false); }

private:
  void EvaluateClip(size_t index, double time, double duration) {
    const TimelineClip& clip = mClips[index];
    PlayableInput& input = mInputs[index];
    // The timeline's very end still belongs to the clips that end there.
    const bool isInside =
        input.behaviour && time >= clip.start && (time < clip.End() || clip.End() >= duration);
    const bool enters = isInside && !mIsInside[index];
    mIsInside[index] = isInside;
    input.weight = 0;
    if (!isInside) {
      return;
    }
    const Playable playable{time - clip.start, clip.duration, {}};
    // With the clips at 0 to 4 and 3 to 6, time 3.5 gives each a weight of 0.5.
    input.weight = static_cast<float>(Ramp(playable.time, clip.easeIn) *
                                      Ramp(clip.End() - time, clip.easeOut));
    if (enters) {
      input.behaviour->OnBehaviourPlay(playable);
    }
    input.behaviour->ProcessFrame(playable);
  }

  // Has to be declared before mIsInside, whose size the constructor takes from it.
  std::vector<TimelineClip> mClips;
  std::vector<PlayableInput> mInputs;
  std::vector<bool> mIsInside;
  std::shared_ptr<PlayableBehaviour> mMixer;
};

}  // namespace

struct PlayableDirector::Graph {
  Ref<TimelineAsset> asset;
  std::vector<TrackRun> tracks;
};

void PlayableDirector::Stop() {
  mIsPlaying = false;
  mGraph = nullptr;
  time = 0;
}

void PlayableDirector::Evaluate() {
  if (!playableAsset) {
    return;
  }
  if (!mGraph || mGraph->asset != playableAsset) {
    mGraph = std::make_shared<Graph>(Graph{playableAsset, {}});
    for (const std::shared_ptr<TrackAsset>& track : playableAsset->tracks) {
      if (track) {
        mGraph->tracks.emplace_back(*track);
      }
    }
  }
  // A behaviour may stop the director.
  const std::shared_ptr<Graph> graph = mGraph;
  const double duration = GetDuration();
  // The limit applies to what is shown; `time` itself stays as it was set.
  const double shownTime = Clamp(time, 0, duration);
  for (TrackRun& track : graph->tracks) {
    track.Evaluate(shownTime, duration);
  }
}

void PlayableDirector::OnEnable() {
  AnimatedBehaviour::OnEnable();
  if (playOnAwake) {
    Play();
  }
}

void PlayableDirector::Animate() {
  if (!mIsPlaying || !playableAsset) {
    return;
  }
  const double duration = GetDuration();
  time = Clamp(time, 0, duration) + Time::DeltaTime();
  const bool isOver = time >= duration;
  if (isOver && extrapolationMode == DirectorWrapMode::Loop && duration > 0) {
    // The excess is kept: 5.1 on a timeline of 5 goes on at 0.1. The check for a positive duration
    // avoids a remainder by 0, which is not a number.
    time = std::fmod(time, duration);
    if (mGraph) {
      std::ranges::for_each(mGraph->tracks, &TrackRun::LeaveClips);
    }
  }
  time = std::min(time, duration);
  // The final moment is shown before Stop sets the time back to 0. Modes other than None and Loop
  // stay at the end and keep evaluating it.
  Evaluate();
  if (isOver && extrapolationMode == DirectorWrapMode::None) {
    Stop();
  }
}

}  // namespace gannet
