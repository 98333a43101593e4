/*
 * Moves a state's time and weight forward and tells when it has ended.
 */
#include "platform/anim/clips/AnimationState.h"

namespace gannet {

void AnimationState::Stop() {
  enabled = false;
  time = 0;
  mFadeLeft = 0;
}

void AnimationState::FadeTo(float target, float seconds) {
  mFadeTarget = target;
  mFadeLeft = seconds;
}

void AnimationState::Advance(float deltaTime) {
  // An infinite or NaN result is dropped, and the last finite time stays.
  if (const float moved = time + deltaTime * speed; std::isfinite(moved)) {
    time = moved;
  }
  if (mFadeLeft <= 0) {
    return;
  }
  // Dividing by the time left makes the fade linear: from 0 to 1 with 0.4 seconds left, steps of
  // 0.1 give 0.25, then 0.5.
  weight = mFadeLeft > deltaTime ? Lerp(weight, mFadeTarget, deltaTime / mFadeLeft) : mFadeTarget;
  mFadeLeft -= deltaTime;
  if (mFadeLeft <= 0 && mFadeTarget == 0) {
    Stop();
  }
}

bool AnimationState::HasEnded() const {
  return PlaysOnce() && (speed < 0 ? time <= 0 : time >= GetLength());
}

}  // namespace gannet
