#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// A behaviour that is stepped in the frame's animation phase while it is enabled, so that what
// updates and tasks ask of it shows in the same frame.
class AnimatedBehaviour : public Behaviour {
public:
  // For the frame loop.
  static void AnimateAll();

protected:
  virtual void Animate() = 0;

  // A subclass that overrides this calls it.
  void OnEnable() override;

private:
  bool mIsListed = false;
};

}  // namespace gannet
