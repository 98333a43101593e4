#include "ui/widgets/screen/UIKeepInScreen.h"

#include "platform/ui/canvas/RectTransform.h"

namespace gannet {
namespace {

Ref<RectTransform> FindRoot(const Transform& node) {
  if (RectTransform* top = RectTransform::Of(&node.GetRoot())) {
    return top;
  }
  const Ref<GameObject> named = GameObject::Find("UI Root");
  return named ? RectTransform::Of(&named->GetTransform()) : nullptr;
}

// The move that brings a span inside -limit to limit. Where it is too long, its high end wins.
float MoveInside(float low, float high, float limit) {
  return high > limit ? limit - high : low < -limit ? -limit - low : 0;
}

}  // namespace

// The node is placed again even when it is inside, and so into the root's plane.
bool UIKeepInScreen::JudgmentUiInScreen(bool w, bool h) {
  if (!w && !h) {
    return false;
  }
  RectTransform& node = *cacheTrans;
  const RectTransform& root = *uiRoot;
  node.SetAnchoredPosition(node.GetAnchoredPosition() - offset);
  const Vector3 point = root.InverseTransformPoint(node.GetPosition());
  const Vector2 low = Vector2(point) - node.GetPivot() * node.GetSizeDelta();
  const Vector2 high = low + node.GetSizeDelta();
  const Vector2 limit = root.GetSizeDelta() / 2.0f;
  const Vector2 move{w ? MoveInside(low.x, high.x, limit.x) : 0,
                     h ? MoveInside(low.y, high.y, limit.y) : 0};
  node.SetPosition(root.TransformPoint(Vector3(Vector2(point) + move, 0)));
  node.SetAnchoredPosition(node.GetAnchoredPosition() + offset);
  return move == Vector2(0);
}

void UIKeepInScreen::Start() {
  cur_delayTime = delayTime;
  cacheTrans = RectTransform::Of(&GetTransform());
  if (cacheTrans) {
    cachePosition = cacheTrans->GetAnchoredPosition();
    uiRoot = FindRoot(*cacheTrans);
    LateUpdate();
  }
}

void UIKeepInScreen::OnEnable() {
  if (cacheTrans) {
    cacheTrans->SetAnchoredPosition(cachePosition);
  }
  Start();
}

void UIKeepInScreen::LateUpdate() {
  if (!cacheTrans || !uiRoot) {
    return;
  }
  if (cur_delayTime > 0) {
    cur_delayTime -= Time::DeltaTime();
  }
  if (!(cur_delayTime > 0)) {
    JudgmentUiInScreen(judgmentWidth, judgmentHeight);
  }
}

}  // namespace gannet
