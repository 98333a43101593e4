/*
 * Turns pointer input into script messages or into the rotation of a model. `DragPanel` polls the
 * first touch in `Update` and picks the message by its phase, while `DragSpin` reacts to drag
 * events and reports the start and the total movement through two callbacks.
 */
#include "ui/widgets/pointer/DragWidgets.h"

#include "core/startup/XApp.h"
#include "platform/anim/tween/Tweens.h"
#include "platform/host/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/types/Converter.h"

namespace gannet {
namespace {

constexpr const char* DRAG_MESSAGE = "OnPanelDrag";
constexpr float RAY_LENGTH = 1000;
constexpr float DEGREES_PER_PIXEL = -0.5f;

std::optional<RaycastHit> HitUnder(Vector2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  return camera ? Physics::Raycast(camera->ScreenPointToRay({screenPoint, 0}), RAY_LENGTH)
                : std::nullopt;
}

const char* MessageOf(TouchPhase phase) {
  return phase == TouchPhase::Began   ? "OnPanelDragBegin"
         : phase == TouchPhase::Ended ? "OnPanelDragEnd"
                                      : DRAG_MESSAGE;
}

}  // namespace

void DragPanel::HandleDrag(Vector2 screenPosition) {
  if (const auto hit = HitUnder(screenPosition)) {
    XApp::PostMessage({DRAG_MESSAGE, ToValue(hit->point), true});
  }
}

void DragPanel::Update() {
  // `m_isTouch` feeds itself: after `OnPointerExit` it stays true until the touch count falls to
  // 0.
  m_isTouch = (m_enterUI || m_isTouch) && Input::TouchCount() > 0;
  if (!m_isTouch) {
    return;
  }
  const Touch touch = Input::GetTouch(0);
  const std::string_view message = MessageOf(touch.phase);
  // The begin and end messages need a hit in any case; `needDragRayCast` matters just for those in
  // between.
  if (message == DRAG_MESSAGE && !needDragRayCast) {
    XApp::PostMessage({message});
  } else if (const auto hit = HitUnder(touch.position)) {
    XApp::PostMessage({message, ToValue(hit->point)});
  }
}

void DragSpin::TargetRotateTween(Vector3 euler, float time, bool isRelative) {
  if (target) {
    Tweens::LocalRotate(*target, euler, time)->SetRelative(isRelative);
  }
}

void DragSpin::OnBeginDrag(PointerEventData& event) {
  beginPos = event.position;
  beginDragFunc();
}

void DragSpin::OnDrag(PointerEventData& event) {
  Transform& node = target ? *target : GetTransform();
  // The turn is multiplied from the left, so it acts in the parent's space. At speed 1, a drag of
  // 100 pixels to the right turns by -50 degrees.
  node.SetLocalRotation(AngleAxis(DEGREES_PER_PIXEL * speed * event.delta.x, UP) *
                        node.GetLocalRotation());
}

void DragSpin::OnEndDrag(PointerEventData& event) {
  endDragFunc(event.position - beginPos);
}

}  // namespace gannet
