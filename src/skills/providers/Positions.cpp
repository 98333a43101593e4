/*
 * Supplies positions that are fixed, random, or anchored to the caster, the target or the skill's
 * cached point. The snapshot providers store the finished point, offset included, so neither
 * movement nor a changed offset alters it while the flag is down. `MasterRealtimePosition` and
 * `TargetRealtimePosition` keep nothing and build their anchor again at each query.
 */
#include "skills/providers/Positions.h"

#include "platform/base/Random.h"
#include "skills/model/Player.h"
#include "skills/model/Skill.h"

namespace gannet::skills {

std::shared_ptr<Collection> AbsolutePosition::clone() const {
  const auto copy = std::make_shared<AbsolutePosition>();
  copy->obsolutePosition = obsolutePosition;
  return copy;
}

Vector3 AreaRandomPosition::collection(const Skill*, const SObject*) {
  // `exchange` gives the old flag, so the draw happens once. A clone starts with the flag down and
  // draws its own point.
  if (!std::exchange(isSaved, true)) {
    // A radius of 5000 gives a reach of 5, and x and z are then each drawn between -5 and 5.
    const float reach = static_cast<float>(radius) / 1000;
    const float x = Random::Range(0.0f, 2 * reach) - reach;
    const float z = Random::Range(0.0f, 2 * reach) - reach;
    // The first two draws give only the direction, and the third gives the distance, which keeps
    // the point inside the circle. For x = 3, z = 4 and a distance of 2 the point is (1.2, 0,
    // 1.6).
    savedPos = Vector3(x, 0, z).normalized() * Random::Range(0.0f, reach);
  }
  return savedPos;
}

std::shared_ptr<Collection> AreaRandomPosition::clone() const {
  const auto copy = std::make_shared<AreaRandomPosition>();
  copy->areaType = areaType;
  copy->radius = radius;
  copy->angle = angle;
  copy->centerType = centerType;
  return copy;
}

Vector3 MasterRealtimePosition::collection(const Skill* skill, const SObject*) {
  return skill && skill->master ? Anchor::Of(*skill->master).At(offset) : Vector3();
}

Vector3 MasterSnapshootPosition::collection(const Skill* skill, const SObject*) {
  // Without a caster the last stored point is returned and the flag is left alone, so the snapshot
  // is still to come.
  return skill && skill->master ? Snapshot(Anchor::Of(*skill->master)) : saveMasterPosition;
}

Vector3 MasterSnapshootPosition::Snapshot(const Anchor& anchor) {
  if (std::exchange(needSave, false)) {
    saveMasterPosition = anchor.At(offset);
  }
  return saveMasterPosition;
}

Vector3 SObjecSnapshootPosition::collection(const Skill* skill, const SObject*) {
  // Here a missing caster does use up the flag, because the skill's target point is stored in its
  // place. A null skill gives zero, not the stored point.
  return skill ? Snapshot(Anchor::Of(skill->master.get(), *skill)) : Vector3();
}

Vector3 TargetSnapshootPosition::collection(const Skill* skill, const SObject*) {
  return skill ? Snapshot(Anchor::Of(skill->target.get(), *skill)) : Vector3();
}

Vector3 TargetRealtimePosition::collection(const Skill* skill, const SObject*) {
  return skill ? Anchor::Of(skill->target.get(), *skill).At(offset) : Vector3();
}

Vector3 SkillCachePosition::collection(const Skill* skill, const SObject*) {
  if (!skill) {
    return {};
  }
  // The caster is needed for the frame of the offset. Until there is one the flag stays up and the
  // answer is zero; afterwards new values of `cachePos` are not read.
  if (skill->master && std::exchange(needSave, false)) {
    savePosition = Anchor{skill->cachePos, skill->master->GetForward()}.At(offset);
  }
  return savePosition;
}

}  // namespace gannet::skills
