#pragma once

#include "skills/effects/Effect.h"
#include "skills/model/AnimationPart.h"
#include "skills/movers/SObject.h"

namespace gannet::skills {

// Moves the caster along a path, with an effect and an animation. Its keyframe makes one at each
// firing and shares its own path, providers and effects with it.
class MasterMove : public SObject {
public:
  enum MoveType : int { Use_Skill_Path, Use_Move_Path, Use_Client_Path };

  void start();
  void update(float time) override;
  // A running mover leaves the caster where its path is at 1 second.
  void clear();
  // The copy shares the path and the providers, and has no effects or animation.
  virtual std::shared_ptr<MasterMove> Clone() const;

  int moveType = Use_Skill_Path;
  // A found path that is shorter than this takes that much less time.
  float scaleLength = 20;
  std::shared_ptr<Effect> effect;
  std::shared_ptr<AnimationPart> aniPart;
  // Started on arrival: on the caster for `targetType` 0, else on the target.
  std::shared_ptr<Effect> stopEffect;
  int targetType = 0;

private:
  void FindPath();
  void MeasureTrip();
  void MoveCaster(Player& caster, float time);
  void Arrive();

  bool arrived = false;
  bool mHoldsAnimation = false;
  bool mTripMeasured = false;
};

// Runs its own copy of a mover outside any timeline. Make one with `SkillTools::Start`.
class InstanceMasterMove : public updateInterface {
public:
  InstanceMasterMove(const MasterMove& e, Vector3 pos, Vector3 forward);

  bool update(float dt) override;
  void clear() override;

private:
  std::shared_ptr<MasterMove> masterMove;
  float time = 0;
};

}  // namespace gannet::skills
