#pragma once

#include "platform/render/volumes/Volume.h"

namespace gannet {

class RenderTexture;

// A glow around what is brighter than the threshold, for cameras that render post-processing.
class Bloom final : public VolumeComponent {
public:
  void BlendTowards(const Bloom& other, float weight);
  bool IsActive() const { return intensity.value > 0; }
  // Does nothing unless it is active.
  void Apply(RenderTexture& picture) const;

  VolumeParameter<float> intensity{0};
  VolumeParameter<float> threshold{0.9f};
  VolumeParameter<float> scatter{0.7f};  // how far it spreads, from 0 to 1
  VolumeParameter<Color> tint{Color::WHITE};
};

}  // namespace gannet
