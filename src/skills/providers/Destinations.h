#pragma once

#include <optional>

#include "skills/providers/Collection.h"

// The direction providers that give a point, for the trace kinds of path. A target without a model
// counts as no target.

namespace gannet::skills {

// The base of those that keep where the target's model was at the first query that found one.
class TargetPointSnapshot : public DirectionCollection {
public:
  Vector3 collection(const Skill* skill, const SObject* sObject) override;

private:
  virtual Vector3 Shift(const Skill& /*skill*/) const { return {}; }

  std::optional<Vector3> savePosDir;
};

// The server picks the cell; a preview shows the target's own.
class DisCellAroundTarget : public TargetPointSnapshot {
public:
  std::shared_ptr<Collection> clone() const override;

  int distance = 1;
};

class RandomCellAroundTarget : public TargetPointSnapshot {
public:
  std::shared_ptr<Collection> clone() const override {
    return NewWithAngle<RandomCellAroundTarget>();
  }

  std::string transformPath;
};

// Offset in the frame of the skill's target direction.
class TargetPosDirection : public TargetPointSnapshot {
public:
  std::shared_ptr<Collection> clone() const override { return NewWithAngle<TargetPosDirection>(); }

  std::string transformPath;

private:
  Vector3 Shift(const Skill& skill) const override;
};

// Follows the target's model, or else the skill's target point with the offset.
class SkillPositionTraceDirection : public DirectionCollection {
public:
  Vector3 collection(const Skill* skill, const SObject* sObject) override;
  std::shared_ptr<Collection> clone() const override {
    return NewWithAngle<SkillPositionTraceDirection>();
  }
};

// Follows a point on the target's model, or else the skill's target point.
class TargetTraceDirection : public DirectionCollection {
public:
  Vector3 collection(const Skill* skill, const SObject* sObject) override;
  std::shared_ptr<Collection> clone() const override;

  std::string transformPath;
  int order = 0;
  int index = 0;
  // The frame of the offset: 0 from the caster to the target, 1 the caster's facing, else the
  // target's.
  int traceDirLockType = 0;

private:
  Vector3 LockedDirection(const Player* caster, const Player& target) const;
};

}  // namespace gannet::skills
