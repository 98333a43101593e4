/*
 * Fills unset references from its own object, then, if there is an Animation, moves the clip's
 * state to a random point and plays it.
 */
#include "world/animation/RandomTimePlayAnimator.h"

#include "platform/base/Random.h"

namespace gannet {

void RandomTimePlayAnimator::Start() {
  if (!dest_animation) {
    dest_animation = GetComponent<Animation>();
  }
  if (!dest_animator) {
    dest_animator = GetComponent<Animator>();
  }
  if (dest_animation) {
    SetAnimation();
  }
}

void RandomTimePlayAnimator::SetAnimation() {
  if (animationName.empty()) {
    if (!dest_animation->GetClip()) {
      return;
    }
    // The default clip's name is kept in the field, so the lookup below serves both cases.
    animationName = dest_animation->GetClip()->GetName();
  }
  if (const Animation::StatePtr state = dest_animation->GetState(animationName)) {
    state->SetNormalizedTime(Random::Value());
    dest_animation->Play(animationName);
  }
}

}  // namespace gannet
