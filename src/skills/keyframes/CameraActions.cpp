/*
 * Keeps the time of camera shakes and copies the camera keyframes. Each start of a shake keyframe
 * builds a new clock, which counts its remaining time down by the steps between updates.
 */
#include "skills/keyframes/CameraActions.h"

#include "skills/model/Cloning.h"

namespace gannet::skills {

void CamaerShake::start() {
  ResetTime = RESET_PERIOD;
  shakeTime = setShakeTime;
  ++shakeCount;
  frameTime = 0;
}

void CamaerShake::update(float time) {
  // The last time is stored even when no shake runs, so an idle stretch does not count as one long
  // step later.
  const float dt = time - std::exchange(_lastTime, time);
  if (!IsShaking()) {
    return;
  }
  shakeTime -= dt;
  if (shakeTime <= 0) {
    stop();
    frameTime = 0;
    return;
  }
  frameTime += dt;
  ResetTime -= dt;
  // With an interval of 0.03 and steps of 0.02, the second step reaches 0.04 and starts the count
  // again.
  if (frameTime > intervelTime) {
    frameTime = 0;
  }
  if (ResetTime <= 0) {
    ResetTime = RESET_PERIOD;
  }
}

void ShakeCameraAction::action() {
  cameraShake = std::make_unique<CamaerShake>(shakeLevel, intervelTime, duration);
  cameraShake->start();
}

void ShakeCameraAction::stop() {
  if (cameraShake) {
    cameraShake->stop();
  }
}

void ShakeCameraAction::update(float time) {
  SkillKeyframe::update(time);
  if (cameraShake) {
    cameraShake->update(time);
  }
}

std::shared_ptr<SkillKeyframe> ShakeCameraAction::clone() const {
  const auto copy = NewWithSpan<ShakeCameraAction>();
  copy->shakeLevel = shakeLevel;
  copy->intervelTime = intervelTime;
  copy->effectOnMaster = effectOnMaster;
  return copy;
}

std::shared_ptr<SkillKeyframe> CameraDistanceAction::clone() const {
  const auto copy = NewInSameSkill<CameraDistanceAction>();
  copy->curve = CloneOf(curve);
  copy->effectOnMaster = effectOnMaster;
  return copy;
}

}  // namespace gannet::skills
