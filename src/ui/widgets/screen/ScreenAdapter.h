#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class Camera;
class CanvasScaler;
enum class LoadSceneMode;

// Classifies the screen against 16:9 and measures the notch, for the whole process. As a component
// it applies that to the canvas scaler and the camera of its object.
class ScreenAdapter : public Behaviour {
public:
  enum class ScreenType { _LESS_16_9_ = 0, _UP_16_9_ = 1, _NEAR_16_9_ = 2 };

  static inline int original_screen_width = 0;
  static inline int original_screen_height = 0;
  static inline float screen_factor_wh = 0;
  static inline bool isInit = false;
  static inline ScreenType screenType = ScreenType::_LESS_16_9_;
  static inline float hairWidth = 0;  // the notch's height in pixels
  static inline Rect camera_rect;
  static inline bool scaleFOV = false;
  static inline bool _hdr = true;

  // A UI camera keeps its HDR flag and its field of view.
  bool isUICamera = false;

  // Only the first call does anything.
  static void Init();

  // For a new screen size: classifies again, adapts everything loaded, and tells the scripts.
  static void ReInit();

  static bool IsPortrait();
  static float hairFormSafeArea();
  static float GetHairWidth();
  static bool HasHair() { return GetHairWidth() > 0; }
  static bool isScreenLess_16_9();

  // How far nodes that follow the notch move, in UI units.
  static float NotchOffset() { return GetHairWidth() / 2; }

  static void SetCanvasScaler(CanvasScaler* canvasScaler);
  static void SetUICamera(Camera* camera);
  static void SetCamera(Camera* /*camera*/) { Init(); }

  static bool GetAllowHDR() { return _hdr; }
  static void SetAllowHDR(bool allow);

  void ChangeFov(float fovNewVal);
  float GetFov(float unscaled) const;
  void SetHDR(bool allow);
  void ResetFOV();
  void ResetValue();

  void OnEnable() override { SetHDR(_hdr); }

protected:
  void Awake() override;

private:
  static void Classify();
  static void OnSceneLoaded(const Scene& scene, LoadSceneMode mode);

  Ref<CanvasScaler> scaler;
  Ref<Camera> scaler_camera;
  float fov = 0;  // before scaling
};

}  // namespace gannet
