/*
 * Carries a skill's caster along a path while an effect and an animation play. Starting places the
 * effect and takes a hold on the caster's animation, each update moves and turns the caster, and
 * clearing puts it at its end position and gives the hold back. The path comes from the skill or
 * from providers, depending on the move type. The instance class drives a private copy of a mover
 * from frame steps instead of a timeline.
 */
#include "skills/movers/MasterMove.h"

#include "platform/base/Console.h"
#include "skills/model/Player.h"
#include "skills/model/Skill.h"
#include "skills/paths/TracePaths.h"

namespace gannet::skills {

void MasterMove::start() {
  enabled = true;
  const auto caster = MasterOf(affectedSkill);
  if (!caster) {
    return;
  }
  if (effect) {
    effect->SetPosition(caster->GetPosition());
    effect->SetForward(caster->GetForward());
    effect->MountOn(caster.get());
    effect->Play();
  }
  if (aniPart) {
    // The flag keeps holds and releases paired: a second start without a clear between takes no
    // second hold.
    if (!std::exchange(mHoldsAnimation, true)) {
      caster->UseAniTime();
    }
    aniPart->Play(*caster, 0);
  }
}

void MasterMove::update(float time) {
  // A time equal to the duration still moves the caster; only a later one ends the move.
  if (time > duration) {
    clear();
    return;
  }
  const auto caster = MasterOf(affectedSkill);
  if (!enabled || !caster) {
    return;
  }
  if (effect) {
    effect->Update(time);
  }
  if (aniPart) {
    aniPart->SetTime(*caster, time);
  }
  if (moveType == Use_Move_Path) {
    AskProviders(nullptr);
  } else if (moveType == Use_Skill_Path && !path) {
    FindPath();
  }
  if (path) {
    MoveCaster(*caster, time);
  }
}

void MasterMove::clear() {
  if (effect) {
    effect->Stop();
  }
  const auto caster = MasterOf(affectedSkill);
  // Needs both `enabled` and `path`, which are therefore reset only further down. A second clear
  // finds `enabled` false and leaves the caster where it is.
  if (caster && enabled && path) {
    MeasureTrip();
    caster->SetPosition(path->evaluate(1, startPosition, startForward));
  }
  // The flag is dropped even if the caster is gone. The animation stops before the release, since
  // the release may start the idle one.
  if (std::exchange(mHoldsAnimation, false) && caster) {
    if (aniPart) {
      aniPart->Stop(*caster);
    }
    caster->UnUseAniTime();
  }
  if (moveType == Use_Skill_Path) {
    // Only a path found through the skill is dropped; others may be shared with the keyframe.
    path.reset();
  }
  enabled = false;
}

std::shared_ptr<MasterMove> MasterMove::Clone() const {
  const auto copy = std::make_shared<MasterMove>();
  static_cast<SObject&>(*copy) = *this;
  copy->moveType = moveType;
  return copy;
}

void MasterMove::FindPath() {
  path = SkillTools::findPath(affectedSkill.lock().get());
  if (!path) {
    return;
  }
  if (scaleLength > 0) {
    // A path of length 5 with `scaleLength` 20 turns a duration of 2 into 0.5; one of length 30
    // keeps 2, as the ratio is capped at 1. The check above avoids dividing by zero.
    duration *= Mathf::Min(path->getLength() / scaleLength, 1.0f);
  }
  path->duration = duration;
}

// This one kind flies from the start that it has recorded, and would else put the caster at the
// origin. The other trace paths keep their full duration for a caster.
void MasterMove::MeasureTrip() {
  if (mTripMeasured || !dynamic_cast<SpeedLineTracePath*>(path.get())) {
    return;
  }
  mTripMeasured = true;
  if (moveType == Use_Move_Path) {
    AskProviders(nullptr);
  }
  path->checkScale(startPosition, startForward);
}

void MasterMove::MoveCaster(Player& caster, float time) {
  // Comes before the first evaluation, which depends on the measured trip; later calls return at
  // once.
  MeasureTrip();
  const Vector3 position = path->evaluate(time, startPosition, startForward);
  caster.SetPosition(position);
  if (position == startPosition) {
    Console::LogError("11");
  }
  const Vector3 heading = path->HeadingAt(time, position, startPosition, startForward);
  // A zero heading gives no direction, so the caster keeps its facing. The first one counts as
  // arrival, and `arrived` keeps `Arrive` from running again.
  if (heading != Vector3::zero) {
    caster.SetForward(heading);
  } else if (!std::exchange(arrived, true)) {
    Arrive();
  }
}

void MasterMove::Arrive() {
  const auto wearer = targetType == 0 ? MasterOf(affectedSkill) : TargetOf(affectedSkill);
  if (stopEffect && wearer) {
    // The host's update list owns the started effect, so it can outlast this mover.
    SkillTools::Start<InstanceEffectObject>(*stopEffect, *wearer);
  }
}

// Enables the copy directly instead of calling `start`, so it begins from the given pose, not the
// caster's, and takes no animation hold.
InstanceMasterMove::InstanceMasterMove(const MasterMove& e, Vector3 pos, Vector3 forward)
    : masterMove(e.Clone()) {
  if (masterMove) {
    masterMove->startPosition = pos;
    masterMove->startForward = forward;
    masterMove->enabled = true;
  }
}

bool InstanceMasterMove::update(float dt) {
  time += dt;
  if (masterMove) {
    masterMove->update(time);
  }
  return true;
}

void InstanceMasterMove::clear() {
  // Emptying the member first makes later updates and clears do nothing.
  if (const auto ending = std::exchange(masterMove, nullptr)) {
    ending->clear();
  }
}

}  // namespace gannet::skills
