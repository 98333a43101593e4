#pragma once

#include "platform/anim/animator/Animator.h"
#include "platform/anim/clips/Animation.h"

namespace gannet {

// Starts a clip somewhere in its course, so that copies of one template do not move in step.
class RandomTimePlayAnimator final : public Behaviour {
public:
  std::string animationName;  // empty for the default clip
  Ref<Animation> dest_animation;
  Ref<Animator> dest_animator;  // only looked up

private:
  void Start() override;
  void SetAnimation();
};

}  // namespace gannet
