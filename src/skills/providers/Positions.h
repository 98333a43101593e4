#pragma once

#include "skills/providers/Collection.h"

namespace gannet::skills {

class AbsolutePosition : public PositionCollection {
public:
  Vector3 collection(const Skill*, const SObject*) override { return obsolutePosition; }
  std::shared_ptr<Collection> clone() const override;

  Vector3 obsolutePosition;
};

// One random point on the ground around the world's origin, drawn at the first query.
class AreaRandomPosition : public PositionCollection {
public:
  Vector3 collection(const Skill* skill, const SObject* obj) override;
  std::shared_ptr<Collection> clone() const override;

  int areaType = 0;
  // In thousandths of a unit.
  int radius = 0;
  int angle = 0;
  int centerType = 0;

private:
  bool isSaved = false;
  Vector3 savedPos;
};

class MasterRealtimePosition : public PositionCollection {
public:
  Vector3 collection(const Skill* skill, const SObject* obj) override;
  std::shared_ptr<Collection> clone() const override {
    return NewWithOffset<MasterRealtimePosition>();
  }
};

// Where the caster was at the first query since the last `reset`.
class MasterSnapshootPosition : public PositionCollection {
public:
  Vector3 collection(const Skill* skill, const SObject* obj) override;
  void reset() override { needSave = true; }
  std::shared_ptr<Collection> clone() const override {
    return NewWithOffset<MasterSnapshootPosition>();
  }

protected:
  Vector3 Snapshot(const Anchor& anchor);

  Vector3 saveMasterPosition;
  bool needSave = true;
};

// The same, with the skill's target point standing in for a missing caster.
class SObjecSnapshootPosition : public MasterSnapshootPosition {
public:
  Vector3 collection(const Skill* skill, const SObject* obj) override;
  std::shared_ptr<Collection> clone() const override {
    return NewWithOffset<SObjecSnapshootPosition>();
  }
};

// In a preview this is a snapshot too.
class SObjectRealtimePosition : public SObjecSnapshootPosition {
public:
  std::shared_ptr<Collection> clone() const override {
    return NewWithOffset<SObjectRealtimePosition>();
  }
};

// Where the target, or the target point, was.
class TargetSnapshootPosition : public MasterSnapshootPosition {
public:
  Vector3 collection(const Skill* skill, const SObject* obj) override;
  std::shared_ptr<Collection> clone() const override {
    return NewWithOffset<TargetSnapshootPosition>();
  }
};

class TargetRealtimePosition : public PositionCollection {
public:
  Vector3 collection(const Skill* skill, const SObject* obj) override;
  std::shared_ptr<Collection> clone() const override {
    return NewWithOffset<TargetRealtimePosition>();
  }
};

// What an earlier skill object had left in the skill's `cachePos` by the first query.
class SkillCachePosition : public PositionCollection {
public:
  Vector3 collection(const Skill* skill, const SObject* obj) override;
  std::shared_ptr<Collection> clone() const override { return NewWithOffset<SkillCachePosition>(); }

private:
  bool needSave = true;
  Vector3 savePosition;
};

}  // namespace gannet::skills
