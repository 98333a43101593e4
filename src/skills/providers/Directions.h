#pragma once

#include "skills/providers/Collection.h"

// The direction providers that give a direction.

namespace gannet::skills {

class CustomDirection : public DirectionCollection {
public:
  Vector3 collection(const Skill* skill, const SObject* sObject) override;
  std::shared_ptr<Collection> clone() const override;

  // Euler angles.
  Vector3 customDir;
};

// How the caster faced at the first query since the last `reset` at which it faced anywhere.
class MasterSnapshootDirection : public DirectionCollection {
public:
  Vector3 collection(const Skill* skill, const SObject* sObject) override;
  void reset() override { needSave = true; }
  std::shared_ptr<Collection> clone() const override {
    return NewWithAngle<MasterSnapshootDirection>();
  }

protected:
  Vector3 Snapshot(Vector3 facing);

  Vector3 saveMasterDirection;
  bool needSave = true;
};

// How the caster faced at the first query, or the skill's target direction without a caster.
class CreateSObjMasterSnapshootDirection : public MasterSnapshootDirection {
public:
  Vector3 collection(const Skill* skill, const SObject* sObject) override;
  std::shared_ptr<Collection> clone() const override {
    return NewWithAngle<CreateSObjMasterSnapshootDirection>();
  }
};

// The same for the target.
class CreateSObjTargetSnapshootDirection : public MasterSnapshootDirection {
public:
  Vector3 collection(const Skill* skill, const SObject* sObject) override;
  std::shared_ptr<Collection> clone() const override {
    return NewWithAngle<CreateSObjTargetSnapshootDirection>();
  }
};

// From the target to the caster, whatever the name says, as they first stood.
class CreateSObjToTargetDirection : public DirectionCollection {
public:
  Vector3 collection(const Skill* skill, const SObject* sObject) override;
  std::shared_ptr<Collection> clone() const override {
    return std::make_shared<CreateSObjToTargetDirection>();
  }

private:
  bool needSave = true;
  Vector3 dir;
};

}  // namespace gannet::skills
