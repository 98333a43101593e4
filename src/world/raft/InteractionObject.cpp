/*
 * Implements the objects that the crew can take, and the treasure that hands out a copy of itself.
 * OnHook starts the hiding time, and the manager's ticks bring the treasure back. The copy lives
 * until its holder calls EndHeld.
 */
#include "world/raft/InteractionObject.h"

#include "platform/render/Water.h"
#include "platform/scene/Transform.h"
#include "world/raft/HangupManager.h"

namespace gannet {
namespace {

constexpr float HIDDEN_SECONDS = 10;

}  // namespace

Vector3 InteractionObject::GetPosition() const {
  return GetTransform().GetPosition();
}

void InteractionObject::SetPosition(Vector3 position) {
  GetTransform().SetPosition(position);
}

Vector3 InteractionObject::GetLocalPosition() const {
  return GetTransform().GetLocalPosition();
}

void InteractionObject::SetLocalPosition(Vector3 position) {
  GetTransform().SetLocalPosition(position);
}

void InteractionObject::Awake() {
  HangupManager::Instance().Add(*this);
}

void InteractionObject::OnDestroy() {
  HangupManager::Instance().Remove(*this);
}

void EndHeld(Ref<InteractionObject>& held) {
  // The hand is emptied before OnHookEnd runs, so a nested call finds nothing left to end.
  if (const Ref<InteractionObject> ended = std::exchange(held, nullptr)) {
    ended->OnHookEnd();
  }
}

Ref<InteractionObject> FloatTreasure::OnHook(InteractionObject* /*hook*/) {
  // Cleared before cloning, so the copy is not offered as a target either.
  interactable = false;
  const Ref<FloatTreasure> copy = Instantiate(*this);
  copy->SetPosition(GetPosition());
  copy->GetTransform().SetRotation(GetTransform().GetRotation());
  copy->GetTransform().SetLocalScale(_scale);
  if (const auto buoyancy = copy->GetComponent<BuoyantObject>()) {
    buoyancy->SetEnabled(false);
  }
  // Set after cloning, so the copy does not take over this countdown.
  visibleTimer = HIDDEN_SECONDS;
  GetGameObject().SetActive(false);
  copy->GetGameObject().SetActive(true);
  return copy;
}

void FloatTreasure::OnLateUpdate(float dtTime, float /*unscaleDtTime*/) {
  if (!(visibleTimer > 0)) {
    return;
  }
  visibleTimer -= dtTime;
  // Passes only on the tick that uses up the time; later ticks leave at the first check.
  if (!(visibleTimer > 0)) {
    interactable = true;
    GetGameObject().SetActive(true);
  }
}

}  // namespace gannet
