/*
 * Pins a UI element to a point of the world. Step projects the target's position plus the offset
 * through the game camera to viewport coordinates, then through the UI camera to a position for
 * the rectangle. The static functions only find the component and set its fields; Start,
 * LateUpdate and GetCacheTransLocalPosition run the same Step.
 */
#include "ui/widgets/floating/Follow3DTarget.h"

#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransform.h"
#include "ui/core/panels/XUI.h"

namespace gannet {

void Follow3DTarget::Follow(GameObject& obj, Transform* target, Vector3 offset) {
  // Keeps the camera a follower already has. If there is none, Step falls back to the main one.
  Follow(obj, target, offset, obj.GetOrAddComponent<Follow3DTarget>()->gameCamera);
}

void Follow3DTarget::Follow(GameObject& obj, Transform* target, Vector3 offset, Camera* camera) {
  const Ref<Follow3DTarget> follower = obj.GetOrAddComponent<Follow3DTarget>();
  follower->target = target;
  follower->offset = offset;
  follower->gameCamera = camera;
  follower->Step();
}

void Follow3DTarget::UIFollow(int uiId, Transform* target, Vector3 offset, Camera* camera) {
  if (const XUI* ui = XUI::GetUI(uiId)) {
    Follow(ui->GetGameObject(), target, offset, camera);
  }
}

void Follow3DTarget::ClearTarget(int uiId) {
  const Component* ui = XUI::GetUI(uiId);
  if (const Ref<Follow3DTarget> follower = ui ? ui->GetComponent<Follow3DTarget>() : nullptr) {
    // The component and its cameras stay, so the element rests at its last place and can be given
    // a new target.
    follower->target = nullptr;
    follower->offset = Vector3(0);
  }
}

void Follow3DTarget::ResetCamera() {
  if (!gameCamera) {
    gameCamera = Camera::Main();
  }
  if (const Canvas* canvas = uiCamera ? nullptr : Canvas::Above(&GetTransform())) {
    uiCamera = canvas->GetWorldCamera();
  }
}

Vector3 Follow3DTarget::GetCacheTransLocalPosition() {
  // Stepping first gives the place for the target's current position, not that of the last frame.
  Step();
  return cacheTrans ? cacheTrans->GetLocalPosition() : Vector3(0);
}

void Follow3DTarget::OnEnable() {
  if (target && !gameCamera) {
    gameCamera = Camera::Main();
  }
}

void Follow3DTarget::OnDestroy() {
  target = cacheTrans = nullptr;
  gameCamera = uiCamera = nullptr;
}

void Follow3DTarget::Step() {
  if (!cacheTrans) {
    cacheTrans = RectTransform::Of(&GetTransform());
  }
  ResetCamera();
  if (!target || !gameCamera || !uiCamera || !cacheTrans) {
    // isInScreen and m_ChanegPos keep the values of the last complete step.
    return;
  }
  const Vector2 point = gameCamera->WorldToViewportPoint(target->GetPosition() + offset);
  // The viewport runs from 0 to 1 on both axes and its edges count as outside, so (0.5, 1) is off
  // the screen.
  isInScreen = point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
  m_ChanegPos = point;
  cacheTrans->SetPosition(uiCamera->ViewportToWorldPoint({point, 0}));
}

}  // namespace gannet
