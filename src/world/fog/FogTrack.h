#pragma once

#include "platform/base/Color.h"
#include "world/fog/BasePlayable.h"

namespace gannet {

// What one fog clip asks for.
struct FogClipValues {
  bool fog = false;
  Color color;
  float start = 0;
  float end = 0;
};

// Switches the scene fog on or off when its clip begins.
class FogPlayableBehaviour final : public BasePlayableBehaviour, public FogClipValues {
public:
  explicit FogPlayableBehaviour(const FogClipValues& values) : FogClipValues(values) {}

private:
  void OnStart() override;
};

class FogPlayableAsset final : public BasePlayableAsset, public FogClipValues {
public:
  std::shared_ptr<PlayableBehaviour> CreatePlayable() const override {
    return std::make_shared<FogPlayableBehaviour>(*this);
  }
};

// Writes the weighted sums of its clips to the scene fog, past the fog stack. The sums are not
// divided by the total weight, so a clip that eases in brings its fog from close by and from black.
class FogPlayableMixBehaviour final : public PlayableBehaviour {
public:
  void ProcessFrame(const Playable& playable) override;

private:
  float endDis = 0;
  float startDis = 0;
  bool fogActive = false;
  Color blendColor;
};

// A timeline track that drives the fog's colour and distances.
class FogTrack final : public TrackAsset {
public:
  std::shared_ptr<PlayableBehaviour> CreateTrackMixer() const override {
    return std::make_shared<FogPlayableMixBehaviour>();
  }
};

}  // namespace gannet
