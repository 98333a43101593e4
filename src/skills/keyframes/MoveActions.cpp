/*
 * Moves the caster, or runs a separate skill object, for the span of a keyframe. The caster's move
 * builds a new mover at each start and remembers the pose to return to, while the object keyframe
 * clones its template once and reuses that clone until clear(). In both, update() passes the time
 * on before the base class handles it.
 */
#include "skills/keyframes/MoveActions.h"

#include "skills/buffs/Conditions.h"
#include "skills/model/Cloning.h"
#include "skills/model/Player.h"
#include "skills/paths/MovePath.h"
#include "skills/providers/Collection.h"

namespace gannet::skills {

void MasterMoveAction::action() {
  // A jump over the whole span starts a mover that nothing has stopped, and that holds the
  // animation.
  stop();
  const auto caster = Caster();
  if (!caster) {
    return;
  }
  // The first start only records the pose; later ones first put the caster back. If it started at
  // x = 0 and was moved to x = 5, a replay begins at 0 again, not at 5.
  if (std::exchange(saved, true)) {
    // A zero vector gives no direction to face, so the default forward replaces it.
    if (startForward == Vector3::zero) {
      startForward = Vector3::forward;
    }
    RestorePose(*caster);
  }
  startPosition = caster->GetPosition();
  startForward = caster->GetForward();
  mover = NewMover();
  mover->start();
}

void MasterMoveAction::stop() {
  // The member is emptied before clear() runs, so a nested call to stop() finds nothing to end.
  if (const auto ending = std::exchange(mover, nullptr)) {
    ending->clear();
  }
}

void MasterMoveAction::update(float time) {
  // The local pointer keeps the mover alive if its own update leads to stop(), which drops the
  // member.
  if (const auto running = mover) {
    running->update(time);
  }
  SkillKeyframe::update(time);
}

void MasterMoveAction::clear() {
  SkillKeyframe::clear();
  // A mover that is cleared places the caster too, so it goes first.
  stop();
  // `saved` stays set, so a start after clear() still returns to the first recorded pose. Without
  // a recorded pose the caster is left where it is.
  if (const auto caster = Caster(); caster && saved) {
    RestorePose(*caster);
  }
}

std::shared_ptr<SkillKeyframe> MasterMoveAction::clone() const {
  const auto copy = NewInSameSkill<MasterMoveAction>();
  copy->conditions = CloneOf(conditions);
  copy->moveType = moveType;
  copy->scaleLength = scaleLength;
  copy->effect = CloneOf(effect);
  copy->effects = CloneOf(effects);
  copy->stopEffect = CloneOf(stopEffect);
  copy->targetType = targetType;
  copy->animation = CloneOf(animation);
  copy->path = CloneOf(path);
  copy->positionCollection = CloneOf(positionCollection);
  copy->directionCollection = CloneOf(directionCollection);
  return copy;
}

void MasterMoveAction::RestorePose(Player& caster) const {
  caster.SetPosition(startPosition);
  caster.SetForward(startForward);
}

// Call it after the start pose is set, since the pose is copied into the mover. The path, effects
// and collections are shared with the keyframe, not cloned.
std::shared_ptr<MasterMove> MasterMoveAction::NewMover() const {
  const auto move = std::make_shared<MasterMove>();
  move->duration = duration;
  move->scaleLength = scaleLength;
  move->affectedSkill = affectedSkill;
  move->startPosition = startPosition;
  move->startForward = startForward;
  move->moveType = moveType;
  move->positionCollection = positionCollection;
  move->directionCollection = directionCollection;
  move->path = path;
  move->effect = effect;
  move->stopEffect = stopEffect;
  move->targetType = targetType;
  move->aniPart = animation;
  return move;
}

void ObjectCreatorAction::action() {
  // An object left from an earlier start is reused, so edits to the template show only after
  // clear() has dropped it.
  if (!created) {
    created = CloneOf(GetSrcObject());
  }
  if (created) {
    created->affectedSkill = affectedSkill;
    // The skill and duration are refreshed at each start, and before onEnable(), so that it finds
    // the present values.
    created->enabled = true;
    created->duration = duration;
    created->onEnable();
  }
}

void ObjectCreatorAction::stop() {
  if (created) {
    created->clear();
  }
}

void ObjectCreatorAction::update(float time) {
  // A skill effect may clear the skill, and with it this keyframe's hold on the object.
  if (const auto running = created) {
    running->update(time);
  }
  SkillKeyframe::update(time);
}

void ObjectCreatorAction::clear() {
  SkillKeyframe::clear();
  stop();
  created.reset();
}

std::shared_ptr<SkillKeyframe> ObjectCreatorAction::clone() const {
  const auto copy = std::make_shared<ObjectCreatorAction>();
  clone(*copy);
  return copy;
}

void ObjectCreatorAction::clone(ObjectCreatorAction& csoa) const {
  // The skill must be set before SetSrcObject(), which writes the skill of `csoa` into the cloned
  // template.
  csoa.affectedSkill = affectedSkill;
  csoa.fireTime = fireTime;
  csoa.duration = duration;
  csoa.SetSrcObject(CloneOf(GetSrcObject()));
  if (conditions) {
    csoa.conditions = CloneOf(conditions);
  }
}

const std::shared_ptr<MoveSObject>& ObjectCreatorAction::GetSrcObject() const {
  if (!srcObject) {
    srcObject = std::make_shared<MoveSObject>();
  }
  // Written at each call, because `affectedSkill` may have changed since the template was made or
  // set.
  srcObject->affectedSkill = affectedSkill;
  return srcObject;
}

void ObjectCreatorAction::SetSrcObject(std::shared_ptr<MoveSObject> object) {
  if (object) {
    srcObject = std::move(object);
    srcObject->affectedSkill = affectedSkill;
  }
}

}  // namespace gannet::skills
