/*
 * Gives crew members their shared behaviour: enrolment with the manager, clip playback, random
 * countdowns and replaceable tasks. Awake and OnDestroy add and remove the actor, and between them
 * the manager calls OnLateUpdate while the actor is active. ActorPool builds on this by using its
 * own tick to pass the active flag from child to child.
 */
#include "world/raft/Actor.h"

#include "platform/anim/clips/Animation.h"
#include "platform/base/Random.h"
#include "platform/scene/Transform.h"
#include "world/raft/HangupManager.h"

namespace gannet {
namespace {

GANNET_EXCEPTION(NotImplementedException);

}  // namespace

int Actor::GetObjType() const {
  throw NotImplementedException("an actor has no objType");
}

Vector3 Actor::GetPosition() const {
  return GetTransform().GetPosition();
}

void Actor::SetPosition(Vector3 position) {
  GetTransform().SetPosition(position);
}

void Actor::SetActive(bool value) {
  // OnActive runs on a change in either direction, and not when the same value is set again.
  if (std::exchange(active, value) != value) {
    OnActive();
  }
}

void Actor::PlayAnimation(std::string_view aniName) {
  if (const Ref<Animation> animation = GetComponent<Animation>()) {
    animation->Play(aniName);
  }
}

float Actor::CrossFadeAnimation(std::string_view aniName) {
  const std::optional<float> length = FindClipLength(aniName);
  // A length is found only where an Animation component exists, so the component needs no second
  // null check.
  if (length) {
    GetComponent<Animation>()->CrossFade(aniName);
  }
  return length.value_or(0);
}

void Actor::Awake() {
  HangupManager::Instance().Add(*this);
}

void Actor::OnDestroy() {
  HangupManager::Instance().Remove(*this);
}

bool Actor::CountDown(float& remaining, float dtTime, Vector2 range) {
  remaining -= dtTime;
  // Exactly 0 still counts as running. Any overshoot is dropped: at -0.02 the next turn starts
  // from the random value alone.
  if (remaining >= 0) {
    return false;
  }
  remaining = Random::Range(range.x, range.y);
  return true;
}

void Actor::Show(GameObject* object, bool shown) {
  if (object != nullptr) {
    object->SetActive(shown);
  }
}

void Actor::ReplaceTasks(Task task) {
  StopAllCoroutines();
  StartCoroutine(std::move(task));
}

std::optional<float> Actor::FindClipLength(std::string_view aniName) const {
  const Ref<Animation> animation = GetComponent<Animation>();
  const Animation::StatePtr state = animation ? animation->GetState(aniName) : nullptr;
  return state ? std::optional(state->GetLength()) : std::nullopt;
}

Ref<FloatTreasure> Actor::NearestTreasure() const {
  return HangupManager::Instance().InteractionObject<FloatTreasure>(GetPosition());
}

void ActorPool::OnLateUpdate(float dtTime, float /*unscaleDtTime*/) {
  // CountDown comes last, so the turn's remaining time stands still while the pool is inactive.
  if (!active || !GetGameObject().IsActiveSelf() || !CountDown(interval, dtTime, intervalRandom)) {
    return;
  }
  // With three actors the index runs 0, 1, 2, 0. An empty slot still gets its turn, during which
  // no child is active.
  index = InRange(actors, index + 1) ? index + 1 : 0;
  for (int i = 0; InRange(actors, i); ++i) {
    if (Actor* child = At(actors, i)) {
      child->SetActive(i == index);
    }
  }
}

}  // namespace gannet
