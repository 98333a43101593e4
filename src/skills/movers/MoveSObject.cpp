/*
 * Runs a skill object from enabling to clearing. onEnable renews the start vectors, fits the path
 * to them and starts the links; after that each update renews the vectors again, moves the object,
 * drags the mounted actors, carries the effects and lets the area collect targets. Move writes
 * `position` and `forward`, and the later steps read them, so it has to come first. The end of the
 * path stops only the carried effects, while passing `duration` clears the whole object.
 */
#include "skills/movers/MoveSObject.h"

#include "skills/areas/Area.h"
#include "skills/buffs/SkillEffect.h"
#include "skills/model/Cloning.h"
#include "skills/model/ForEach.h"
#include "skills/model/Player.h"
#include "skills/paths/MovePath.h"

namespace gannet::skills {
namespace {

// A null original leaves whatever the copy already holds instead of clearing it.
template <class T>
void CloneIfSet(const std::shared_ptr<T>& original, std::shared_ptr<T>& copy) {
  if (original) {
    copy = CloneOf(original);
  }
}

}  // namespace

void MoveSObject::onEnable() {
  enabled = true;
  if (area) {
    area->reset();
  }
  // Has to come before checkScale, which measures the trip from the start vectors that the
  // providers fill in here.
  AskProviders(this);
  if (path) {
    path->checkScale(startPosition, startForward);
  }
  if (const auto skill = affectedSkill.lock()) {
    skill->sObject = Share(this);
  }
  CreateLinkEffect();
}

void MoveSObject::update(float time) {
  if (!enabled) {
    return;
  }
  // Asked again on each update, so a start or destination that moves during the run bends the path
  // with it.
  AskProviders(this);
  const bool ended = Move(time);
  if (const auto skill = affectedSkill.lock()) {
    if (needCachePosOnSkill) {
      skill->cachePos = position;
    }
    DragAlong(masterMountToPath ? skill->master.get() : nullptr);
    DragAlong(targetMountToPath ? skill->target.get() : nullptr);
  }
  // Move has just cleared the effects of an ended path, and CarryEffects plays those that are not
  // valid, so carrying them now could start them again.
  if (!ended) {
    CarryEffects(time);
  }
  HitTargets(time);
  ForEach(effectLinkList, [time](Effect& link) { link.Update(time); });
  // The comparison is strict and comes last: with a duration of 2, an update at 2.0 keeps the
  // object enabled, and one at 2.03 still hits targets before it clears.
  if (time > duration) {
    clear();
  }
}

void MoveSObject::clear() {
  enabled = false;
  ClearEffects();
  ForEach(effectLinkList, [](Effect& link) { link.Clear(); });
}

void MoveSObject::CreateLinkEffect() {
  const Model* masterModel = ModelOf(MasterOf(affectedSkill).get());
  const Model* targetModel = ModelOf(TargetOf(affectedSkill).get());
  ForEach(effectLinkList, [&](EffectLinkObject& link) {
    if (link.linkType == EffectLinkObject::LINK_TO_TARGET) {
      link.SetLinkTargetMount(masterModel, targetModel);
    } else if (link.linkType == EffectLinkObject::LINK_TO_OBJECT) {
      link.SetLinkSObjectMount(masterModel, Share(this));
    }
    link.Play();
  });
}

std::shared_ptr<SObject> MoveSObject::clone() const {
  const auto copy = std::make_shared<MoveSObject>();
  clone(*copy);
  return copy;
}

void MoveSObject::clone(MoveSObject& csoa) const {
  csoa.affectedSkill = affectedSkill;
  csoa.duration = duration;
  csoa.terminate_type = terminate_type;
  csoa.masterMountToPath = masterMountToPath;
  csoa.targetMountToPath = targetMountToPath;
  csoa.isFlyObject = isFlyObject;
  csoa.needCachePosOnSkill = needCachePosOnSkill;
  csoa.collectType = collectType;
  csoa.targetParams1 = targetParams1;

  CloneIfSet(positionCollection, csoa.positionCollection);
  CloneIfSet(directionCollection, csoa.directionCollection);
  CloneIfSet(path, csoa.path);
  CloneIfSet(area, csoa.area);
  // Goes through SetEffects so that the copied effects are placed at the copy's own position,
  // which is not taken from the original.
  csoa.SetEffects(CloneOf(effects));
  csoa.effectLinkList = CloneOf(effectLinkList);
  CloneIfSet(activeEffect, csoa.activeEffect);
  CloneIfSet(deadEffect, csoa.deadEffect);
  // Appends, so sets that `csoa` already has stay in front of the copies.
  std::ranges::move(CloneOf(skilleffectSets), std::back_inserter(csoa.skilleffectSets));
}

void MoveSObject::SetEffects(EffectList list) {
  effects = std::move(list);
  ForEach(effects, [this](Effect& effect) {
    effect.SetPosition(position);
    effect.SetForward(forward);
  });
}

bool MoveSObject::Move(float time) {
  if (!path) {
    position = startPosition;
    forward = startForward;
    return false;
  }
  position = path->evaluate(time, startPosition, startForward);
  // Asked before HeadingAt, whose look-ahead advances stateful paths and could otherwise end this
  // step too early.
  const bool ended = path->MoveEnd(time);
  if (ended) {
    ClearEffects();
  }
  const Vector3 heading = path->HeadingAt(time, position, startPosition, startForward);
  // Passes the old `forward`, which becomes the move direction of the very first step.
  path->onEvlauate(position, forward);
  // A path at rest has a zero heading, so the object keeps facing the way it last went.
  if (heading != Vector3::zero) {
    forward = heading;
  }
  return ended;
}

void MoveSObject::DragAlong(Player* actor) const {
  if (actor && path) {
    actor->SetPosition({position.x, actor->GetPosition().y, position.z});
    actor->SetForward(forward);
  }
}

void MoveSObject::CarryEffects(float time) {
  ForEach(effects, [&](Effect& effect) {
    effect.SetPosition(position);
    // GetMoveDir is the step just made, with its length, whereas `forward` is the unit heading
    // looked up slightly ahead.
    effect.SetForward(effect.isFollowPathDir && path ? path->GetMoveDir() : forward);
    if (!effect.IsValid()) {
      effect.Play();
    }
    effect.Update(time);
  });
}

void MoveSObject::HitTargets(float time) {
  if (!area) {
    return;
  }
  // Holding the lock keeps the raw skill pointer valid through all the calls below; it is null if
  // the skill is gone.
  const auto skill = affectedSkill.lock();
  area->owner = Share(this);
  ForEach(area->update({time, skill.get(), position, forward, this}), [&](Player& target) {
    ForEach(skilleffectSets, [&](SkillEffectSet& set) { set.active(skill.get(), &target); });
  });
}

void MoveSObject::ClearEffects() {
  ForEach(effects, [](Effect& effect) { effect.Clear(); });
}

}  // namespace gannet::skills
