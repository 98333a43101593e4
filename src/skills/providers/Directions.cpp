/*
 * Works out directions from fixed angles or from how the caster and the target stand. The snapshot
 * providers share one stored direction and one flag: a query that finds the flag raised stores the
 * direction and lowers it, and later queries repeat the stored one until `reset`. The derived ones
 * differ in whose facing they hand to `Snapshot`.
 */
#include "skills/providers/Directions.h"

#include "skills/math/Quaternion.h"
#include "skills/model/Player.h"
#include "skills/model/Skill.h"

namespace gannet::skills {

Vector3 CustomDirection::collection(const Skill*, const SObject*) {
  return Quaternion::Euler(customDir) * Vector3::forward;
}

std::shared_ptr<Collection> CustomDirection::clone() const {
  const auto copy = std::make_shared<CustomDirection>();
  copy->customDir = customDir;
  return copy;
}

Vector3 MasterSnapshootDirection::collection(const Skill* skill, const SObject*) {
  // Without a caster the flag stays as it is, so a later query can still take the snapshot.
  if (!skill || !skill->master) {
    return saveMasterDirection;
  }
  // A stored zero means that no facing has been caught yet, so the snapshot is taken again instead
  // of sticking at zero until the next `reset`.
  needSave |= saveMasterDirection == Vector3::zero;
  return Snapshot(skill->master->GetForward());
}

Vector3 MasterSnapshootDirection::Snapshot(Vector3 facing) {
  // Reads and lowers the flag in one step. The angles are applied here only, so changing
  // `eulerAngle` later has no effect before a `reset`.
  if (std::exchange(needSave, false)) {
    saveMasterDirection = (Quaternion::Euler(eulerAngle) * facing).normalized();
  }
  return saveMasterDirection;
}

Vector3 CreateSObjMasterSnapshootDirection::collection(const Skill* skill, const SObject*) {
  return skill ? Snapshot(Anchor::Of(skill->master.get(), *skill).facing) : saveMasterDirection;
}

Vector3 CreateSObjTargetSnapshootDirection::collection(const Skill* skill, const SObject*) {
  return skill ? Snapshot(Anchor::Of(skill->target.get(), *skill).facing) : saveMasterDirection;
}

Vector3 CreateSObjToTargetDirection::collection(const Skill* skill, const SObject*) {
  if (!skill) {
    return {};
  }
  // The flag is tested last, so it is lowered only when both players are there. A caster at (0, 0,
  // 5) and a target at (0, 0, 2) give (0, 0, 1).
  if (skill->master && skill->target && std::exchange(needSave, false)) {
    dir = (skill->master->GetPosition() - skill->target->GetPosition()).normalized();
  }
  return dir;
}

}  // namespace gannet::skills
