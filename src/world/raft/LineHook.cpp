/*
 * Moves a hook, its line and its catch together. SetHookPosition stores the end point that Redraw
 * and Hook then read. Whatever is held is ended when it is replaced, when the hook ends or when
 * this object is destroyed.
 */
#include "world/raft/LineHook.h"

#include "platform/scene/Transform.h"

namespace gannet {

void LineHook::SetHookPosition(Vector3 position) {
  hookPosition = position;
  Redraw();
  if (hookObject) {
    hookObject->SetPosition(position);
  }
  if (hookHead) {
    hookHead->SetPosition(position);
  }
}

bool LineHook::Hook(InteractionObject& obj) {
  // The old catch must end first, or overwriting the field would lose the only reference held
  // here.
  EndHeld(hookObject);
  hookObject = obj.OnHook(this);
  if (hookObject) {
    hookObject->SetPosition(hookPosition);
  }
  return true;
}

void LineHook::OnHookEnd() {
  EndHeld(hookObject);
  Show(false);
}

void LineHook::OnDestroy() {
  EndHeld(hookObject);
  HookObject::OnDestroy();
}

void LineHook::Show(bool shown) {
  if (hookHead) {
    hookHead->GetGameObject().SetActive(shown);
  }
  if (lineRenderer) {
    lineRenderer->SetEnabled(shown);
  }
}

void LineHook::Redraw() {
  const Vector3 start = GetPosition();
  const float length = Distance(start, hookPosition);
  // Coinciding ends give no direction, so the line and head stay as last drawn.
  if (!(length > 0) || !std::isfinite(length)) {
    return;
  }
  const Vector3 direction = Normalized(hookPosition - start);
  if (hookHead) {
    hookHead->SetRotation(LookRotation(-direction));
  }
  if (!lineRenderer) {
    return;
  }
  constexpr int MOST_STEPS = LineRenderer::MAX_POINTS - 2;
  // Length 3.5 and width 1 give 3 inner points, 5 with both ends; the cap leaves room for those
  // two.
  const int steps = width > 0 ? std::min(FloorToInt(length / width), MOST_STEPS) : 0;
  lineRenderer->SetPositionCount(steps + 2);
  lineRenderer->SetPosition(0, start);
  for (int i = 1; i <= steps; ++i) {
    lineRenderer->SetPosition(i, start + direction * (width * static_cast<float>(i)));
  }
  lineRenderer->SetPosition(steps + 1, hookPosition);
}

}  // namespace gannet
