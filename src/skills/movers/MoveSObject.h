#pragma once

#include "platform/types/Value.h"
#include "skills/effects/EffectLinkObject.h"
#include "skills/movers/SObject.h"

namespace gannet::skills {

class Area;
class SkillEffectSet;

// A skill object: it carries effects along a path, and applies skill effects to whoever its area
// collects. It owns all of these. Its keyframe holds one as a template and runs a clone.
class MoveSObject : public SObject {
public:
  virtual void onEnable();
  void update(float time) override;
  void clear();
  // Anchors and plays the link effects.
  void CreateLinkEffect();

  std::shared_ptr<SObject> clone() const override;
  // Gives `csoa` copies of the configuration.
  void clone(MoveSObject& csoa) const;

  const EffectList& GetEffects() const { return effects; }
  // Places them where the object is.
  void SetEffects(EffectList list);

  Vector3 position;
  Vector3 forward;

  // The actor is dragged along the path, at its own height.
  bool masterMountToPath = false;
  bool targetMountToPath = false;
  // Keeps the skill's `cachePos` at the object's position.
  bool needCachePosOnSkill = false;
  std::shared_ptr<Area> area;
  std::vector<std::shared_ptr<SkillEffectSet>> skilleffectSets;
  std::vector<std::shared_ptr<EffectLinkObject>> effectLinkList;

  // Carried for the editor and the export.
  int uID = 0;
  int terminate_type = 0;
  bool isFlyObject = false;
  bool stopMoveAtSide = false;
  int collectType = 0;
  Value targetParams1 = 0;
  std::shared_ptr<SkillEffectSet> skillEffectSet;
  std::shared_ptr<Effect> activeEffect;
  std::shared_ptr<Effect> deadEffect;

private:
  // Tells whether the path is at its end.
  bool Move(float time);
  void DragAlong(Player* actor) const;
  void CarryEffects(float time);
  void HitTargets(float time);
  void ClearEffects();

  EffectList effects;
};

}  // namespace gannet::skills
