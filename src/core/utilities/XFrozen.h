#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// Freezes the particles and animations of its object and all below it for good, some time after it
// starts.
class XFrozen : public Behaviour {
public:
  // In scaled seconds.
  float stopTime = 0;

private:
  void Start() override { StartCoroutine(FreezeLater()); }

  Task FreezeLater();
  void Freeze();
};

}  // namespace gannet
