/*
 * Sorts the screen into below, near or above 16:9, keeps the result in static fields and applies
 * it to canvas scalers and cameras. The first Init classifies, and GetHairWidth and
 * isScreenLess_16_9 call it themselves, so they can be used at any time. Each loaded scene's main
 * camera gets an adapter, whose Awake takes its scaler, camera and field of view before applying
 * the shared state. ReInit repeats the work for what is already loaded, with canvases before
 * backgrounds and scripts last.
 */
#include "ui/widgets/screen/ScreenAdapter.h"

#include "core/startup/XApp.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "ui/widgets/screen/FullscreenBackground.h"

namespace gannet {
namespace {

constexpr float FACTOR_16_9 = 1.7777778f;
constexpr float TOLERANCE = 0.01f;

constexpr std::string_view REINIT_CHUNK =
    "if x_uiManager ~= nil then x_uiManager.init(true, true);"
    "x_uiManager.setHairWidth(ScreenAdapter.GetHairWidth(), true); end";

// Inactive ones too.
template <class T, class Visit>
void ForEachLoaded(Visit visit) {
  for (const Ref<T>& component : FindObjectsOfType<T>(true)) {
    if (component) {
      visit(*component);
    }
  }
}

}  // namespace

void ScreenAdapter::Init() {
  if (isInit) {
    return;
  }
  // Scripts can clear `isInit`, which must not hook the loads twice.
  const Callback<void(const Scene&, LoadSceneMode)> hook = &OnSceneLoaded;
  SceneManager::sceneLoaded -= hook;
  SceneManager::sceneLoaded += hook;
  Classify();
}

void ScreenAdapter::ReInit() {
  Init();
  // Called on its own because Init returns early once `isInit` is set, and would keep the old
  // screen's values.
  Classify();
  ForEachLoaded<ScreenAdapter>([](ScreenAdapter& adapter) { adapter.ResetValue(); });
  ForEachLoaded<CanvasScaler>([](CanvasScaler& each) { SetCanvasScaler(&each); });
  // The backgrounds measure their panels, which must have the new screen's size by then.
  Canvas::FitRoots();
  ForEachLoaded<FullscreenBackground>([](FullscreenBackground& picture) { picture.Start(); });
  if (const std::shared_ptr<IXScripts> scripts = XApp::Scripts()) {
    scripts->DoString(REINIT_CHUNK);
  }
}

bool ScreenAdapter::IsPortrait() {
  return Screen::IsPortrait();
}

float ScreenAdapter::hairFormSafeArea() {
  // A screen 2400 high whose safe area ends at 2310 gives 90.
  return Screen::Size().y - Screen::SafeArea().YMax();
}

float ScreenAdapter::GetHairWidth() {
  Init();
  return hairWidth;
}

bool ScreenAdapter::isScreenLess_16_9() {
  Init();
  return screenType == ScreenType::_LESS_16_9_;
}

void ScreenAdapter::SetCanvasScaler(CanvasScaler* canvasScaler) {
  Init();
  if (canvasScaler != nullptr && screenType != ScreenType::_NEAR_16_9_) {
    // 1 matches the height and 0 the width. Portrait screens below 16:9 and landscape screens
    // above it match the height, the other two cases the width.
    canvasScaler->SetMatchWidthOrHeight(isScreenLess_16_9() == IsPortrait() ? 1 : 0);
  }
}

void ScreenAdapter::SetUICamera(Camera* camera) {
  if (isScreenLess_16_9() && camera != nullptr) {
    camera->rect = camera_rect;
  }
}

void ScreenAdapter::SetAllowHDR(bool allow) {
  _hdr = allow;
  // Inactive adapters are passed over here; they pick up `_hdr` in OnEnable.
  for (const Ref<ScreenAdapter>& adapter : FindObjectsOfType<ScreenAdapter>()) {
    adapter->SetHDR(_hdr);
  }
}

void ScreenAdapter::ChangeFov(float fovNewVal) {
  fov = fovNewVal;
  scaler_camera->fieldOfView = GetFov(fov);
}

float ScreenAdapter::GetFov(float unscaled) const {
  // At a factor of 2, a field of view of 60 becomes 67.5.
  return screenType == ScreenType::_UP_16_9_ ? unscaled * screen_factor_wh / FACTOR_16_9 : unscaled;
}

void ScreenAdapter::SetHDR(bool allow) {
  if (scaler_camera && !isUICamera) {
    scaler_camera->allowHDR = allow;
  }
}

void ScreenAdapter::ResetFOV() {
  if (scaler_camera && scaleFOV) {
    scaler_camera->fieldOfView = GetFov(fov);
  }
}

void ScreenAdapter::ResetValue() {
  SetCanvasScaler(scaler);
  if (!isUICamera) {
    SetHDR(_hdr);
    ResetFOV();
  }
}

void ScreenAdapter::Awake() {
  Init();
  scaler = GetComponent<CanvasScaler>();
  scaler_camera = GetComponent<Camera>();
  // Must be read before ResetValue, which may scale the camera's value. Later resets start from
  // this one, so that the scaling does not build up.
  fov = scaler_camera ? scaler_camera->fieldOfView : 0;
  ResetValue();
}

void ScreenAdapter::Classify() {
  original_screen_width = Screen::Width();
  original_screen_height = Screen::Height();
  const Vector2 size = Screen::Size();
  // The long side over the short one in both orientations, so 1080 by 2400 gives 2.22 and counts
  // as above 16:9.
  screen_factor_wh = IsPortrait() ? size.y / size.x : size.x / size.y;
  hairWidth = hairFormSafeArea();

  const float difference = screen_factor_wh - FACTOR_16_9;
  // A 1366 by 768 screen gives 1.7786, within the tolerance, and its canvas scalers are left as
  // they are.
  if (std::abs(difference) <= TOLERANCE) {
    screenType = ScreenType::_NEAR_16_9_;
  } else {
    screenType = difference < 0 ? ScreenType::_LESS_16_9_ : ScreenType::_UP_16_9_;
    camera_rect = {0, 0, 1, 1};
  }
  isInit = true;
}

void ScreenAdapter::OnSceneLoaded(const Scene&, LoadSceneMode) {
  if (const Ref<Camera> camera = Camera::Main()) {
    camera->GetGameObject().GetOrAddComponent<ScreenAdapter>();
  }
}

}  // namespace gannet
