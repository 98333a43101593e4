#include "ui/widgets/screen/UIKeepInScreen.h"

#include "platform/ui/canvas/RectTransformUtility.h"

namespace gannet {
namespace {

// Smaller moves are rounding, and making them would redraw the node in every frame.
constexpr float SMALLEST_MOVE = 0.001f;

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

// It works in the root's space and never passes through the world's, where the root's distance
// from the origin would make a resting node creep.
bool UIKeepInScreen::JudgmentUiInScreen(bool w, bool h) {
  if (!w && !h) {
    return false;
  }
  RectTransform& node = *cacheTrans;
  const Ref<Transform> parent = node.GetParent();
  const Matrix4x4 toRoot =
      parent ? RectTransformUtility::MatrixBetween(*parent, *uiRoot) : uiRoot->WorldToLocal();
  const Vector3 point = MultiplyPoint(toRoot, node.GetLocalPosition() - Vector3(offset, 0));
  const Vector2 low = Vector2(point) - node.GetPivot() * node.GetSizeDelta();
  const Vector2 high = low + node.GetSizeDelta();
  const Vector2 limit = uiRoot->GetSizeDelta() / 2.0f;
  const Vector2 move{w ? MoveInside(low.x, high.x, limit.x) : 0,
                     h ? MoveInside(low.y, high.y, limit.y) : 0};
  if (const Vector3 step(move, -point.z); Magnitude(step) > SMALLEST_MOVE) {
    node.SetLocalPosition(node.GetLocalPosition() + MultiplyVector(Inverse(toRoot), step));
  }
  return Magnitude(move) <= SMALLEST_MOVE;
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
