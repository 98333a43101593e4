#pragma once

#include "skills/movers/MasterMove.h"
#include "skills/movers/MoveSObject.h"
#include "skills/timeline/SkillKeyframe.h"

namespace gannet::skills {

class Condition;

// Moves the caster. Every replay starts from the pose of the first start.
class MasterMoveAction : public KeyframeOf<SkillKeyframe::E_Type::MasterMove> {
public:
  std::string getDisplayName() const override { return Labelled("位移 : "); }
  std::string getShortName() const override { return "位"; }
  void action() override;
  void stop() override;
  void update(float time) override;
  // Also puts the caster back.
  void clear() override;
  std::shared_ptr<SkillKeyframe> clone() const override;

  std::shared_ptr<Condition> conditions;
  int moveType = MasterMove::Use_Skill_Path;
  int terminate_type = 0;
  float scaleLength = 20;
  std::shared_ptr<Effect> effect;
  EffectList effects;
  std::shared_ptr<AnimationPart> animation;
  std::shared_ptr<Effect> stopEffect;
  int targetType = 0;
  std::shared_ptr<MovePath> path;
  std::shared_ptr<PositionCollection> positionCollection;
  std::shared_ptr<DirectionCollection> directionCollection;

  // From `action` to `stop`.
  std::shared_ptr<MasterMove> mover;

private:
  void RestorePose(Player& caster) const;
  std::shared_ptr<MasterMove> NewMover() const;

  Vector3 startPosition;
  Vector3 startForward;
  bool saved = false;
};

// Runs a clone of its template object, and the same clone at every start until it is cleared.
class ObjectCreatorAction : public KeyframeOf<SkillKeyframe::E_Type::ObjectCreator> {
public:
  std::string getDisplayName() const override { return Labelled("技能物体 : "); }
  std::string getShortName() const override { return "物"; }
  void action() override;
  void stop() override;
  void update(float time) override;
  void clear() override;
  std::shared_ptr<SkillKeyframe> clone() const override;
  void clone(ObjectCreatorAction& csoa) const;

  // The template, made at first use. It belongs to the keyframe's skill, and null does not replace
  // it.
  const std::shared_ptr<MoveSObject>& GetSrcObject() const;
  void SetSrcObject(std::shared_ptr<MoveSObject> object);

  std::shared_ptr<Condition> conditions;
  std::shared_ptr<MoveSObject> created;

private:
  mutable std::shared_ptr<MoveSObject> srcObject;
};

}  // namespace gannet::skills
