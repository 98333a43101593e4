#pragma once

#include "platform/anim/timeline/Timeline.h"
#include "platform/base/Scalar.h"

namespace gannet {

// A timeline clip's behaviour that keeps its own progress, for subclasses to follow.
class BasePlayableBehaviour : public PlayableBehaviour {
public:
  void OnBehaviourPlay(const Playable& /*playable*/) override { OnStart(); }

  void ProcessFrame(const Playable& playable) override {
    durtion_ = static_cast<float>(playable.duration);
    time_ = static_cast<float>(playable.time);
    progress_ = DivideOrZero(time_, durtion_);
    OnProgress(progress_);
  }

protected:
  virtual void OnProgress(float /*pProgress*/) {}
  virtual void OnStart() {}

  float durtion_ = 0;
  float time_ = 0;
  float progress_ = 0;
};

class BasePlayableAsset : public PlayableAsset {
public:
  std::shared_ptr<PlayableBehaviour> CreatePlayable() const override {
    return std::make_shared<BasePlayableBehaviour>();
  }
};

}  // namespace gannet
