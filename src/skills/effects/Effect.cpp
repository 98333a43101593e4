/*
 * Plays effects as copies, so that one description can serve several playings at once.
 * InstanceEffectObject clones the effect, places it, mounts it on the wearer if there is one,
 * creates and starts it, and then feeds it time until it is cleared.
 */
#include "skills/effects/Effect.h"

#include "skills/model/Cloning.h"
#include "skills/model/Player.h"

namespace gannet::skills {

std::shared_ptr<Effect> Effect::Clone() const {
  LogMissingClone(*this);
  return nullptr;
}

void Effect::MountOn(const Player* actor) {
  if (actor && actor->model) {
    Mount(*actor->model);
  }
}

InstanceEffectObject::InstanceEffectObject(const Effect& e, const Player& target) {
  Begin(e, target.GetPosition(), target.GetForward(), &target);
}

void InstanceEffectObject::Begin(const Effect& original, Vector3 position, Vector3 forward,
                                 const Player* wearer) {
  effect = original.Clone();
  if (!effect) {
    return;
  }
  effect->SetForward(forward);
  effect->SetPosition(position);
  effect->MountOn(wearer);
  effect->Create(effect->resName);
  effect->Play();
}

bool InstanceEffectObject::update(float dt) {
  time += dt;
  if (effect) {
    // The effect gets the total time since the start, not the step: two steps of 0.5 pass 0.5 and
    // then 1.
    effect->Update(time);
  }
  return true;
}

void InstanceEffectObject::clear() {
  // The field is emptied before Clear runs, so a repeated call finds nothing to end.
  if (const auto ending = std::exchange(effect, nullptr)) {
    ending->Clear();
  }
}

void InstanceEffectObject::SetForward(Vector3 forward) {
  if (effect) {
    effect->SetForward(forward);
  }
}

}  // namespace gannet::skills
