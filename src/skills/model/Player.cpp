/*
 * Keeps an actor's pose, target and animation holds, and forwards what is visible to its model if
 * it has one. The pose is stored here as well as in the model, so it survives a model being made
 * anew and can be applied again. Model changes and clearing also travel along the chain of
 * targets, while copying rebuilds that chain with new actors. The instance kind adds itself to the
 * host's update list and counts its own time, from which the idle animation is driven while nobody
 * holds it.
 */
#include "skills/model/Player.h"

#include "platform/base/Scope.h"
#include "skills/model/Cloning.h"

namespace gannet::skills {

// Marks this actor before looking at the next, so a loop ends: with A aiming at B and B at A, A
// runs the operation on B, and B finds A marked and stops. An actor aiming at itself stops at
// once.
template <class Operation>
void Player::PassToTarget(Operation operation) {
  const ScopedValue passing(mPassingOn, true);
  if (const auto next = target.lock(); next && !next->mPassingOn) {
    operation(*next);
  }
}

void Player::ChangeModel(std::optional<std::string_view> resName) {
  if (resName) {
    modelName = *resName;
  }
  if (model) {
    model->Clear();
    model->Create(modelName);
  }
  // The target gets no name and so rebuilds under its own.
  PassToTarget([](Player& next) { next.ChangeModel(std::nullopt); });
  // The new visual knows nothing of the stored pose, so it is applied again after `Create`.
  SetForward(_forward);
  SetPosition(_position);
  SetScale(_scale);
}

void Player::PlayBaseAnimation(std::string_view name) {
  if (model) {
    model->PlayBaseAnimation(name);
  }
}

void Player::PlayAnimation(std::string_view name, int layer, float crossTime) {
  if (model) {
    model->PlayAnimation(name, layer, crossTime);
  }
}

void Player::Clear() {
  if (model) {
    model->Clear();
  }
  PassToTarget([](Player& next) { next.Clear(); });
}

std::shared_ptr<Player> Player::clone() const {
  const auto copy = std::make_shared<Player>();
  CopyTo(copy);
  copy->SetScale(_scale);
  return copy;
}

void Player::CopyTo(const std::shared_ptr<Player>& copy) const {
  copy->SetRadius(GetRadius());
  copy->modelName = modelName;
  // The model comes before the pose, since the setters pass the pose on to whatever model is
  // there.
  copy->model = CloneOf(model);
  copy->SetPosition(_position);
  copy->SetForward(_forward);

  // While the target is being copied, this actor offers its unfinished copy. If A and B aim at
  // each other, copying A copies B, which finds A's unfinished copy and aims at it instead of
  // copying A again. Only A's copy then owns the other, so no ownership cycle arises.
  const ScopedValue unfinished(mUnfinishedCopy, copy);
  const auto next = target.lock();
  if (next && next->mUnfinishedCopy) {
    copy->target = next->mUnfinishedCopy;
  } else {
    copy->target = copy->mClonedTarget = CloneOf(next);
  }
}

void Player::StopAnimation(std::string_view name) {
  if (model) {
    model->StopAnimation(name);
  }
}

void Player::FadeOutAnimation(float t) {
  if (model) {
    model->FadeOutAnimation(t);
  }
}

void Player::UpdateAniTime(std::string_view name, float t) {
  if (model) {
    model->UpdateAniTime(name, t);
  }
}

void Player::Update(float time, float /*dt*/) {
  if (useAniTime <= 0) {
    UpdateAniTime(IDLE_ANIMATION, time);
  }
  if (model) {
    model->Update(0);
  }
}

void Player::UnUseAniTime() {
  // With two holders, the first release leaves 1 and changes nothing; the second reaches 0 and
  // restarts the idle animation.
  if (--useAniTime <= 0) {
    ResetAniTime();
  }
}

void Player::ResetAniTime() {
  useAniTime = 0;
  PlayBaseAnimation(IDLE_ANIMATION);
}

void Player::OnStop() {
  SetPosition(src_position);
  SetForward(src_forward);
  SetScale(src_scale);
}

void Player::SetPosition(Vector3 position) {
  _position = position;
  if (model) {
    model->SetPosition(position);
  }
}

void Player::SetForward(Vector3 forward) {
  _forward = forward;
  if (model) {
    model->SetForward(forward);
  }
}

void Player::SetScale(Vector3 scale) {
  _scale = scale;
  if (model) {
    model->SetScale(scale);
  }
}

CircleBlock& Player::getBlock() {
  if (model) {
    // Placed afresh on each call from the model's own pose; without a model the block stays where
    // it was last placed.
    _block.Place(model->GetPosition(), model->GetForward());
  }
  return _block;
}

void InstancePlayer::ChangeModel(std::optional<std::string_view> resName) {
  Player::ChangeModel(resName);
  const std::shared_ptr<updateInterface> self = Share(this);
  // Repeated model changes must not list the actor twice, or its time would advance twice per
  // frame.
  if (std::ranges::count(SkillTools::alwaysUpdateList, self) == 0) {
    SkillTools::alwaysUpdateList.push_back(self);
  }
  PlayBaseAnimation(IDLE_ANIMATION);
}

void InstancePlayer::PlayBaseAnimation(std::string_view name) {
  time = 0;
  Player::PlayBaseAnimation(name);
}

void InstancePlayer::PlayAnimation(std::string_view name, int layer, float crossTime) {
  time = 0;
  Player::PlayAnimation(name, layer, crossTime);
}

void InstancePlayer::Clear() {
  Player::Clear();
  std::erase(SkillTools::alwaysUpdateList, std::shared_ptr<updateInterface>(Share(this)));
}

std::shared_ptr<Player> InstancePlayer::clone() const {
  // The copy is not on the update list until its own `ChangeModel` runs.
  const auto copy = std::make_shared<InstancePlayer>();
  CopyTo(copy);
  return copy;
}

bool InstancePlayer::update(float dt) {
  time += dt;
  Update(time, dt);
  return true;
}

}  // namespace gannet::skills
