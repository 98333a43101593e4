/*
 * Declares the keyframes that play an effect or a sound. The effect keyframe holds a normal and a
 * buff effect and chooses between them at each start by `buffId`.
 */
#pragma once

#include <array>

#include "skills/effects/EffectLinkObject.h"
#include "skills/effects/Sound.h"
#include "skills/timeline/SkillKeyframe.h"

namespace gannet::skills {

// Plays one effect on the caster or its target, or as a link between them.
class PlayEffectAction : public KeyframeOf<SkillKeyframe::E_Type::PlayeEffect> {
public:
  // Shows the name of `effect` even when the buff effect is the one that plays.
  std::string getDisplayName() const override {
    return Labelled("特效 : " + (effect ? effect->resName : ""));
  }
  std::string getShortName() const override { return "特"; }
  void action() override;
  void stop() override;
  void update(float time) override;
  void clear() override;
  std::shared_ptr<SkillKeyframe> clone() const override;

  std::shared_ptr<Effect> effect;
  bool isTarget = false;
  // Takes precedence over `isTarget`, which is read for effects that are not links. The chosen
  // effect must then be an EffectLinkObject, or it plays without being mounted.
  bool isLinkEffect = false;
  bool isOnlyEnemyShow = false;
  // From 1 on, `buffEffect` is played in place of `effect`.
  int buffId = 0;
  std::shared_ptr<Effect> buffEffect;
  bool needAdapDis = false;
  int baseHexDis = 1;
  std::string extensition;

private:
  // Returns copies of the pointers, so both effects outlive the calls made on them. Either may be
  // null.
  std::array<std::shared_ptr<Effect>, 2> Both() const { return {buffEffect, effect}; }
  bool PlaysBuffEffect() const { return buffId >= 1; }
  void Mount(Effect& chosen, const Player& caster) const;
  void MountLink(EffectLinkObject& link, const Player& caster) const;
};

// Starts and stops one sound; a null `sound` makes both steps do nothing.
class PlaySoundAction : public KeyframeOf<SkillKeyframe::E_Type::PlaySound> {
public:
  std::string getDisplayName() const override { return Labelled("声音 : "); }
  std::string getShortName() const override { return "声"; }
  void action() override;
  void stop() override;
  void clear() override;
  std::shared_ptr<SkillKeyframe> clone() const override;

  std::shared_ptr<Sound> sound;
};

}  // namespace gannet::skills
