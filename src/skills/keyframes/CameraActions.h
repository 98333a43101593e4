#pragma once

#include "skills/curves/Curve.h"
#include "skills/timeline/SkillKeyframe.h"

// The keyframes that concern the camera. They keep the time; moving a camera is the host's work.

namespace gannet::skills {

// The clock of one camera shake.
class CamaerShake {
public:
  CamaerShake() = default;
  CamaerShake(float level, float interval, float duration)
      : shakeLevel(level), setShakeTime(duration), intervelTime(interval), shakeTime(duration) {}
  virtual ~CamaerShake() = default;

  void start();
  void stop() { --shakeCount; }
  void clear() {}
  // `time` is the keyframe's own.
  void update(float time);
  // The copy has not started.
  virtual std::shared_ptr<CamaerShake> Clone() const {
    return std::make_shared<CamaerShake>(shakeLevel, intervelTime, setShakeTime);
  }

  bool IsShaking() const { return shakeCount > 0 && shakeTime > 0; }

  float shakeLevel = 3;
  float setShakeTime = 0.2f;
  // The seconds between two offsets.
  float intervelTime = 0.03f;

private:
  static constexpr float RESET_PERIOD = 0.3f;

  int shakeCount = 0;
  float ResetTime = RESET_PERIOD;
  // The time left, and the time since the last offset.
  float shakeTime = 2;
  float frameTime = 0;
  float _lastTime = 0;
};

class ShakeCameraAction : public KeyframeOf<SkillKeyframe::E_Type::ShakeCamera> {
public:
  std::string getDisplayName() const override { return Labelled("震屏"); }
  std::string getShortName() const override { return "震"; }
  void action() override;
  void stop() override;
  void update(float time) override;
  std::shared_ptr<SkillKeyframe> clone() const override;

  // That of the latest start, or null.
  const CamaerShake* GetCameraShake() const { return cameraShake.get(); }

  float shakeLevel = 3;
  float intervelTime = 0.03f;
  bool effectOnMaster = false;

private:
  std::unique_ptr<CamaerShake> cameraShake;
};

// The camera's distance over the span, as a curve from time 0 to 1.
class CameraDistanceAction : public KeyframeOf<SkillKeyframe::E_Type::CameraDistance> {
public:
  std::string getDisplayName() const override { return Labelled("相机拉近"); }
  std::string getShortName() const override { return "近"; }
  void stop() override { clear(); }
  std::shared_ptr<SkillKeyframe> clone() const override;

  std::shared_ptr<Curve> curve = Curve::Create();
  bool effectOnMaster = true;
};

}  // namespace gannet::skills
