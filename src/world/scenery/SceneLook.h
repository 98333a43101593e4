#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class Bloom;

// While enabled, curves the world away from the camera in the shaders that know "_BEND_ON".
class BendWorld final : public Behaviour {
public:
  Vector3 mBend;

private:
  void OnEnable() override;
  void OnDisable() override;
};

// Lets clips and timelines animate the bloom of the volume beside it. A value is written when it
// has changed, and only if the profile overrides it.
class ControlBloom final : public Behaviour {
public:
  float intensity = 0;
  float threshold = 0;

private:
  static constexpr float NEVER_WRITTEN = -10000;

  void Awake() override;
  void Update() override;

  std::shared_ptr<Bloom> mBloom;
  float last_intensity = NEVER_WRITTEN;
  float last_threshold = NEVER_WRITTEN;
};

}  // namespace gannet
