/*
 * Sets playback speed, looks up clips and starts animations for the two kinds of player, Animation
 * and Animator, through overloads or by searching a transform's hierarchy.
 */
#include "core/utilities/XVeskTools.h"
#include "platform/anim/animator/Animator.h"
#include "platform/anim/clips/Animation.h"

namespace gannet {

void XVeskTools::ScaleAnimation(Animation& ani, float s) {
  // The value replaces each state's speed and is not multiplied in, so 2 given twice leaves 2.
  for (const Animation::StatePtr& state : ani.States()) {
    state->speed = s;
  }
}

Ref<AnimationClip> XVeskTools::GetAnimationClip(Animator& ani, std::string_view name) {
  // Clips are found through an override controller alone; an animator with another kind gives
  // null.
  const auto overrides = ani.GetRuntimeAnimatorController().As<AnimatorOverrideController>();
  return overrides ? overrides->GetClip(name) : nullptr;
}

Ref<AnimationClip> XVeskTools::GetAnimationClip(Animation& ani, std::string_view name) {
  const Animation::StatePtr state = ani.GetState(name);
  return state ? state->GetClip() : nullptr;
}

void XVeskTools::PlayAnimationOnTransform(Transform* trans, std::string_view name,
                                          float fadeLength) {
  if (trans == nullptr) {
    return;
  }
  for (const Ref<Animation>& player : trans->GetComponentsInChildren<Animation>()) {
    player->CrossFade(name, fadeLength);
  }
  for (const Ref<Animator>& animator : trans->GetComponentsInChildren<Animator>()) {
    animator->Play(name, 0, 0);
  }
}

}  // namespace gannet
