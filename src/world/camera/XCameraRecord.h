#pragma once

#include "platform/render/Camera.h"

namespace gannet {

// A scripted change of the camera beside it: a jump to a position, then a turn, then a zoom. It can
// be played again, and undone.
class XCameraRecord final : public Behaviour {
public:
  // Finds the camera and saves its state for `Recover`.
  void Awake() override;
  void Change(float fov, Vector3 pos, Vector3 rot, float lerpRTime, float lerpFTime, bool needSave);
  void Recover();
  // Plays the turn and the zoom again; the position stays.
  void ReStart();

  // The exponents that shape the two phases.
  float lerpRotPow = 2;
  float lerpFovPow = 0.5f;

private:
  void LateUpdate() override;
  void Save();
  void Turn();
  void Zoom();

  Ref<Camera> camera;
  Vector3 cachePos;
  Quaternion cacheRot;
  float cacheFov = 0;
  bool cacheActiveState = true;

  Vector3 startPos;
  Quaternion startRot;
  float startFov = 0;
  Quaternion targetRot;
  float targetFov = 35;
  float lerpRotTime = 0;
  float lerpFovTime = 0.5f;
  float curTime = 0;
  bool isChange = false;
  bool isEndLerpRot = false;
};

}  // namespace gannet
