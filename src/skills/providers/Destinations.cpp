/*
 * Resolves the points that trace paths aim at, from the skill's target and its model. The snapshot
 * providers store the model's position plus a shift at the first query that finds a model, and
 * repeat it afterwards. The two trace providers read the model afresh on each query, so their
 * point moves with it. A null skill gives the zero vector, even when a point is already stored.
 */
#include "skills/providers/Destinations.h"

#include "skills/model/Player.h"
#include "skills/model/Skill.h"

namespace gannet::skills {
namespace {

const Model* TargetModel(const Skill& skill) {
  return ModelOf(skill.target.get());
}

}  // namespace

Vector3 TargetPointSnapshot::collection(const Skill* skill, const SObject*) {
  if (!skill) {
    return {};
  }
  // Without a model nothing is stored, so a later query can still take the snapshot. Once (3, 0,
  // 4) is stored, it stays the answer wherever the model goes.
  if (const Model* model = TargetModel(*skill); model && !savePosDir) {
    savePosDir = model->GetPosition() + Shift(*skill);
  }
  return savePosDir.value_or(Vector3());
}

std::shared_ptr<Collection> DisCellAroundTarget::clone() const {
  const auto copy = NewWithAngle<DisCellAroundTarget>();
  copy->distance = distance;
  return copy;
}

Vector3 TargetPosDirection::Shift(const Skill& skill) const {
  // The anchor sits at the origin, so the result is a bare offset for `collection` to add to the
  // model's position.
  return Anchor{{}, skill.targetDir}.At(eulerAngle);
}

Vector3 SkillPositionTraceDirection::collection(const Skill* skill, const SObject*) {
  if (!skill) {
    return {};
  }
  const Model* model = TargetModel(*skill);
  // The offset applies only to the fallback; a model's position is returned as it is.
  return model ? model->GetPosition() : Anchor::Of(nullptr, *skill).At(eulerAngle);
}

Vector3 TargetTraceDirection::collection(const Skill* skill, const SObject*) {
  if (!skill) {
    return {};
  }
  const Model* model = TargetModel(*skill);
  // The dereference of `skill->target` below relies on this check, since a model is found only
  // through a target.
  if (!model) {
    return Anchor::Of(nullptr, *skill).At(eulerAngle);
  }
  const Vector3 dir = LockedDirection(skill->master.get(), *skill->target).normalized();
  return Anchor{model->GetSubPosition(transformPath), dir}.At(eulerAngle);
}

// Lock type 0 with the caster at (1, 0, 1) and the target at (1, 0, 6) gives (0, 0, 5), which the
// caller normalizes so that distance does not scale the offset. Types 0 and 1 give the zero vector
// without a caster.
Vector3 TargetTraceDirection::LockedDirection(const Player* caster, const Player& target) const {
  switch (traceDirLockType) {
    case 0:
      return caster ? target.GetPosition() - caster->GetPosition() : Vector3();
    case 1:
      return caster ? caster->GetForward() : Vector3();
    default:
      return target.GetForward();
  }
}

std::shared_ptr<Collection> TargetTraceDirection::clone() const {
  const auto copy = NewWithAngle<TargetTraceDirection>();
  copy->transformPath = transformPath;
  copy->order = order;
  copy->index = index;
  copy->traceDirLockType = traceDirLockType;
  return copy;
}

}  // namespace gannet::skills
