#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// Starts and stops the wave of the first renderer at or below it, through its shared material.
class EffectAdded : public Behaviour {
public:
  void SetEffectWave(float Time, float playTime, int shape);
  void ResetParam();
};

}  // namespace gannet
