/*
 * Runs the caster's animations over a keyframe's span: action() starts them, update() sets them to
 * the keyframe's time and stop() ends them. The caster is looked up anew at each of these steps,
 * and nothing plays without one. The random and the two-part keyframes also take a hold with
 * UseAniTime(), and `mHoldsAnimation` sees to it that repeated starts take it once and stop()
 * gives it back once.
 */
#include "skills/keyframes/AnimationActions.h"

#include "platform/base/Console.h"
#include "platform/base/Random.h"
#include "skills/model/Cloning.h"
#include "skills/model/Player.h"

namespace gannet::skills {

void AnimationAction::action() {
  mPlayed = ChosenAnimation();
  fadeOut = false;
  if (const auto caster = Caster()) {
    caster->PlayAnimation(*mPlayed, Player::ACTION_LAYER, fadeType == NO_FADE_IN ? 0 : crossTime);
  }
}

void AnimationAction::stop() {
  if (const auto caster = Caster()) {
    // Without an earlier action() no name is remembered, so the present choice is stopped.
    caster->StopAnimation(mPlayed.value_or(ChosenAnimation()));
  }
}

void AnimationAction::update(float time) {
  const float fadeStart = duration - crossTime;
  // A step back across the start of the fade allows a second fade-out. With a duration of 1 and a
  // `crossTime` of 0.2 the fade starts at 0.8, so going from 0.9 to 0.5 resets the flag.
  if (lastTime > fadeStart && time <= fadeStart) {
    fadeOut = false;
  }
  SkillKeyframe::update(time);
  const auto caster = Caster();
  if (!caster) {
    return;
  }
  // `fadeOut` lets the fade begin once per pass, although this condition stays true for the rest
  // of the span.
  if (fadeType != NO_FADE_OUT && !fadeOut && duration - time <= crossTime) {
    caster->FadeOutAnimation(crossTime);
    fadeOut = true;
  }
  if (Spans(time)) {
    caster->UpdateAniTime(ChosenAnimation(), time);
  }
}

std::shared_ptr<SkillKeyframe> AnimationAction::clone() const {
  const auto copy = NewInSameSkill<AnimationAction>();
  copy->aniName = aniName;
  copy->canOverrideMoveAni = canOverrideMoveAni;
  copy->fadeType = fadeType;
  copy->crossTime = crossTime;
  return copy;
}

void RandomAnimationAction::action() {
  const auto caster = Caster();
  if (!caster) {
    return;
  }
  // Taken before the choice, so the hold exists even when the list is empty or the chosen entry is
  // null; stop() releases it in those cases too.
  if (!std::exchange(mHoldsAnimation, true)) {
    caster->UseAniTime();
  }
  if (aniName.empty()) {
    return;
  }
  // The remainder keeps the index inside the list: a roll of 7 with three entries picks entry 1.
  // An empty list has returned above, as a remainder by 0 is undefined.
  current = aniName[Random::Range(0, 10000) % aniName.size()];
  if (!current) {
    return;
  }
  Console::LogWarning(current->full);
  if (current->b) {
    Console::LogWarning(current->down);
  }
  current->Play(*caster, crossTime);
}

void RandomAnimationAction::stop() {
  if (const auto caster = Caster()) {
    if (current) {
      current->Stop(*caster);
    }
    if (std::exchange(mHoldsAnimation, false)) {
      caster->UnUseAniTime();
    }
  }
}

void RandomAnimationAction::clear() {
  SkillKeyframe::clear();
  mHoldsAnimation = false;
}

void RandomAnimationAction::update(float time) {
  SkillKeyframe::update(time);
  if (const auto caster = Caster(); caster && current && Spans(time)) {
    current->SetTime(*caster, time);
  }
}

std::shared_ptr<SkillKeyframe> RandomAnimationAction::clone() const {
  const auto copy = NewInSameSkill<RandomAnimationAction>();
  copy->aniName = CloneOf(aniName);
  copy->crossTime = crossTime;
  return copy;
}

void UpDownAnimationAction::action() {
  if (const auto caster = Caster()) {
    if (!std::exchange(mHoldsAnimation, true)) {
      caster->UseAniTime();
    }
    caster->PlayAnimation(upAniName, Player::UPPER_BODY_LAYER, crossTime);
    caster->PlayAnimation(downAniName, Player::ACTION_LAYER, crossTime);
  }
}

void UpDownAnimationAction::stop() {
  if (const auto caster = Caster()) {
    caster->StopAnimation(upAniName);
    caster->StopAnimation(downAniName);
    if (std::exchange(mHoldsAnimation, false)) {
      caster->UnUseAniTime();
    }
  }
}

void UpDownAnimationAction::clear() {
  SkillKeyframe::clear();
  mHoldsAnimation = false;
}

void UpDownAnimationAction::update(float time) {
  SkillKeyframe::update(time);
  if (const auto caster = Caster(); caster && Spans(time)) {
    caster->UpdateAniTime(upAniName, time);
    caster->UpdateAniTime(downAniName, time);
  }
}

std::shared_ptr<SkillKeyframe> UpDownAnimationAction::clone() const {
  const auto copy = NewInSameSkill<UpDownAnimationAction>();
  copy->upAniName = upAniName;
  copy->downAniName = downAniName;
  copy->crossTime = crossTime;
  return copy;
}

}  // namespace gannet::skills
