/*
 * Plays effects and sounds for a keyframe. For an effect, action() picks the normal or the buff
 * one, attaches it to the caster, the target or both ends of a link, and then plays it. Later
 * steps go to both effects, whichever was picked.
 */
#include "skills/keyframes/PlayActions.h"

#include "skills/model/Cloning.h"
#include "skills/model/ForEach.h"
#include "skills/model/Player.h"
#include "skills/model/Skill.h"

namespace gannet::skills {

void PlayEffectAction::action() {
  // There is no fallback: with a `buffId` of 5 and no `buffEffect`, nothing plays even if `effect`
  // is set.
  const auto chosen = PlaysBuffEffect() ? buffEffect : effect;
  if (!chosen) {
    return;
  }
  if (const auto caster = Caster()) {
    Mount(*chosen, *caster);
  }
  chosen->SetExtensition(extensition);
  chosen->Play();
}

void PlayEffectAction::Mount(Effect& chosen, const Player& caster) const {
  if (!isLinkEffect) {
    chosen.SetPosition(caster.GetPosition());
    chosen.SetForward(caster.GetForward());
    // The pose comes from the caster even when the effect is mounted on the target. With no living
    // target the mount is null.
    chosen.MountOn(isTarget ? caster.target.lock().get() : &caster);
  } else if (auto* link = dynamic_cast<EffectLinkObject*>(&chosen)) {
    MountLink(*link, caster);
  }
}

void PlayEffectAction::MountLink(EffectLinkObject& link, const Player& caster) const {
  const auto target = caster.target.lock();
  if (link.startEffect) {
    link.startEffect->MountOn(&caster);
  }
  if (link.endEffect) {
    link.endEffect->MountOn(target.get());
  }
  // A buff's link has its two end effects mounted and nothing more; the link's own ends are set
  // for the normal effect alone.
  if (PlaysBuffEffect()) {
    return;
  }
  if (link.linkType == EffectLinkObject::LINK_TO_OBJECT) {
    link.SetLinkSObjectMount(caster.model.get(), Require(affectedSkill.lock()).sObject);
  } else {
    link.SetLinkTargetMount(caster.model.get(), ModelOf(target.get()));
  }
}

void PlayEffectAction::stop() {
  // `buffId` may have changed since the start, so stopping just the present choice could leave the
  // other effect running.
  ForEach(Both(), [](Effect& each) { each.Stop(); });
}

void PlayEffectAction::update(float time) {
  SkillKeyframe::update(time);
  ForEach(Both(), [time](Effect& each) { each.Update(time); });
}

void PlayEffectAction::clear() {
  SkillKeyframe::clear();
  ForEach(Both(), [](Effect& each) { each.Clear(); });
}

std::shared_ptr<SkillKeyframe> PlayEffectAction::clone() const {
  const auto copy = NewInSameSkill<PlayEffectAction>();
  copy->effect = CloneOf(effect);
  copy->isTarget = isTarget;
  copy->isLinkEffect = isLinkEffect;
  copy->isOnlyEnemyShow = isOnlyEnemyShow;
  copy->buffId = buffId;
  copy->buffEffect = CloneOf(buffEffect);
  return copy;
}

void PlaySoundAction::action() {
  if (sound) {
    sound->action();
  }
}

void PlaySoundAction::stop() {
  if (sound) {
    sound->stop();
  }
}

void PlaySoundAction::clear() {
  SkillKeyframe::clear();
  stop();
}

std::shared_ptr<SkillKeyframe> PlaySoundAction::clone() const {
  const auto copy = NewWithSpan<PlaySoundAction>();
  copy->sound = CloneOf(sound);
  return copy;
}

}  // namespace gannet::skills
