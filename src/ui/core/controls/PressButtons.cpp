/*
 * Reports presses and releases of the left button, and tells long ones from short. In
 * `LongPressButton` a press sets `isWaitUp`, and whichever comes first, `Update` past the time
 * limit or the release, clears it, so that one press is not reported as both long and short.
 */
#include "ui/core/controls/PressButtons.h"

#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/UIProfiler.h"

namespace gannet {

namespace {

constexpr float LONG_PRESS_SECONDS = 0.5f;

}  // namespace

void PressButton::OnPointerDown(PointerEventData& event) {
  Button::OnPointerDown(event);
  if (event.IsLeftButton()) {
    PressDown();
  }
}

void PressButton::OnPointerUp(PointerEventData& event) {
  Button::OnPointerUp(event);
  if (event.IsLeftButton()) {
    // Set before `PressUp`, so that `onPressUp` listeners can read it for this release.
    IsDragging = event.dragging;
    PressUp();
  }
}

void PressButton::PressDown() {
  if (IsUsable()) {
    UIProfiler::onMarker("Button.onPressDown", *this);
    onPressDown.Invoke();
  }
}

void PressButton::PressUp() {
  if (IsUsable()) {
    UIProfiler::onMarker("Button.onPressUp", *this);
    onPressUp.Invoke();
  }
}

void LongPressButton::OnPointerDown(PointerEventData& event) {
  Button::OnPointerDown(event);
  if (event.IsLeftButton()) {
    isWaitUp = true;
    starTime = Time::RealtimeSinceStartup();
  }
}

void LongPressButton::OnPointerUp(PointerEventData& event) {
  Button::OnPointerUp(event);
  if (!event.IsLeftButton()) {
    return;
  }
  // The flag is already down when `Update` has reported the long press or the button was disabled
  // meanwhile; then, as after a drag, the release reports nothing.
  if (!std::exchange(isWaitUp, false) || event.dragging) {
    starTime = 0;
  } else if (CheckPosInRect(event.position)) {
    // The press can pass the limit between the last `Update` and the release, so its length is
    // tested here too.
    IsHeldLong() ? LongPressDown() : OnClickBtn();
  }
}

// A hidden button hears no release, and would report a long press as soon as it is shown again.
void LongPressButton::OnDisable() {
  isWaitUp = false;
  Button::OnDisable();
}

void LongPressButton::Update() {
  if (isWaitUp && IsHeldLong()) {
    // Without this, further frames of the same press would report it again.
    isWaitUp = false;
    LongPressDown();
  }
}

bool LongPressButton::IsHeldLong() const {
  return Time::RealtimeSinceStartup() - starTime > LONG_PRESS_SECONDS;
}

bool LongPressButton::CheckPosInRect(Vector2 sp) const {
  const Canvas* canvas = Canvas::Above(GetTransform().GetParent());
  // An overlay canvas is drawn straight in screen space, so the test takes no camera.
  const Ref<Camera> camera = canvas && !canvas->IsOverlay() ? canvas->GetWorldCamera() : nullptr;
  return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), sp, camera);
}

void LongPressButton::LongPressDown() {
  if (IsUsable()) {
    onLongPress.Invoke();
  }
}

void LongPressButton::OnClickBtn() {
  if (IsUsable()) {
    onClickBtn.Invoke();
  }
}

}  // namespace gannet
