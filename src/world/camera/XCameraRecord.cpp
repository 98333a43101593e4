/*
 * Plays a scripted camera change and keeps two snapshots: the cache values that Recover writes
 * back, and the start values that ReStart rewinds to. Change fills the start and target values,
 * jumps to the position and calls ReStart. From then on LateUpdate advances one clock that serves
 * the turn first and the zoom after it.
 */
#include "world/camera/XCameraRecord.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace gannet {

void XCameraRecord::Awake() {
  camera = GetComponent<Camera>();
  if (camera) {
    Save();
  }
}

void XCameraRecord::Change(float fov, Vector3 pos, Vector3 rot, float lerpRTime, float lerpFTime,
                           bool needSave) {
  if (needSave) {
    Save();
  }
  startFov = camera->fieldOfView;
  startPos = GetTransform().GetPosition();
  startRot = GetTransform().GetRotation();
  lerpRotTime = lerpRTime > 0 ? lerpRTime : 0;
  lerpFovTime = lerpFTime > 0 ? lerpFTime : 0;
  targetRot = FromEuler(rot);
  targetFov = fov;
  GetTransform().SetPosition(pos);
  ReStart();
  // Takes the first step within this call, so a turn time of zero snaps to the target rotation
  // now. The zoom waits for the next LateUpdate.
  if (lerpRotTime == 0 || lerpFovTime == 0) {
    LateUpdate();
  }
}

void XCameraRecord::Recover() {
  isChange = false;
  camera->fieldOfView = cacheFov;
  GetTransform().SetPosition(cachePos);
  GetTransform().SetRotation(cacheRot);
  camera->SetEnabled(cacheActiveState);
}

void XCameraRecord::ReStart() {
  camera->fieldOfView = startFov;
  GetTransform().SetRotation(startRot);
  camera->SetEnabled(true);
  curTime = 0;
  isEndLerpRot = false;
  isChange = true;
}

void XCameraRecord::LateUpdate() {
  if (!isChange || !camera) {
    return;
  }
  curTime += Time::DeltaTime();
  if (isEndLerpRot) {
    Zoom();
  } else {
    Turn();
  }
}

void XCameraRecord::Save() {
  cacheFov = camera->fieldOfView;
  cacheActiveState = camera->IsEnabled();
  cachePos = GetTransform().GetPosition();
  cacheRot = GetTransform().GetRotation();
}

void XCameraRecord::Turn() {
  // One second into a two-second turn, a power of 2 gives 0.25. The zero check avoids a division
  // by zero.
  const float progress = lerpRotTime == 0 ? 1 : std::pow(curTime / lerpRotTime, lerpRotPow);
  isEndLerpRot = progress >= 1;
  GetTransform().SetRotation(isEndLerpRot ? targetRot : Slerp(startRot, targetRot, progress));
}

void XCameraRecord::Zoom() {
  // The clock is not reset between phases, so the turn time comes off first: with a turn of 2 and
  // a zoom of 0.5, time 2.25 gives 0.5.
  const float progress = lerpFovTime == 0 ? 1 : (curTime - lerpRotTime) / lerpFovTime;
  isChange = progress < 1;
  camera->fieldOfView =
      isChange ? Lerp(startFov, targetFov, std::pow(progress, lerpFovPow)) : targetFov;
}

}  // namespace gannet
