#pragma once

#include "platform/render/volumes/Volume.h"

namespace gannet {

enum class FogVolmeFogMode { off, distance, high };
using FogModeParameter = VolumeParameter<FogVolmeFogMode>;

// The settings of the full-screen fog that `FogFeature` draws.
class FogVolme final : public VolumeComponent {
public:
  bool IsActive() const { return intensity.value > 0 && fogMode.value != FogVolmeFogMode::off; }

  void BlendTowards(const FogVolme& other, float weight) {
    intensity.BlendTowards(other.intensity, weight);
    fogColor.BlendTowards(other.fogColor, weight);
    begin.BlendTowards(other.begin, weight);
    end.BlendTowards(other.end, weight);
    fogMode.BlendTowards(other.fogMode, weight);
  }

  VolumeParameter<float> intensity{0};
  VolumeParameter<Color> fogColor{Color::WHITE};
  // The distance or height at which the fog begins, and that at which it is full.
  VolumeParameter<float> begin{0};
  VolumeParameter<float> end{0};
  FogModeParameter fogMode;
};

}  // namespace gannet
