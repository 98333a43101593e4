/*
 * Runs a buff from start to end. InstanceBuff clones the buff, gives the clone its actor and
 * skill, plays it, passes it the summed time at each update and stops it once the duration is
 * over. The clones share their parts, so anything a part stores is common to all of them.
 */
#include "skills/buffs/Buff.h"

#include "platform/base/Console.h"
#include "skills/buffs/Conditions.h"
#include "skills/model/Cloning.h"
#include "skills/model/ForEach.h"
#include "skills/model/Intervals.h"
#include "skills/model/Player.h"

namespace gannet::skills {

void Buff::play() {
  if (target) {
    ForEach(effects, [this](const Effect& effect) {
      InstanceEffectObjects.push_back(SkillTools::Start<InstanceEffectObject>(effect, *target));
    });
  }
  ForEach(effect_list, [this](BuffEffect& part) { part.enter(*this); });
}

void Buff::stop() {
  ForEach(effect_list, [this](BuffEffect& part) { part.exit(*this); });
  ForEach(InstanceEffectObjects, [](InstanceEffectObject& visual) { visual.clear(); });
  InstanceEffectObjects.clear();
}

void Buff::activeBuff(float time, Skill* /*skill*/, Vector3 /*position*/, Vector3 /*forward*/) {
  ForEach(effect_list, [this](BuffEffect& part) { part.active(*this); });
  Console::LogWarning("checkBuff at: " + FormatGeneral(time));
}

void Buff::Update(float time) {
  if (time < 0 || (time > duration && lastTime > duration)) {
    lastTime = time;
    return;
  }
  ForEach(effect_list, [&](BuffEffect& part) { part.process(*this, time); });
  // The parts are processed at every step, but activated only with a positive duration and
  // interval. Without activations lastTime stays at NEVER, and the first step past the end is
  // already ignored.
  if (duration > 0 && interval > 0 && CrossesInterval(lastTime, time, interval)) {
    lastTime = time;
    if (target) {
      activeBuff(time, fromSkill.lock().get(), target->GetPosition(), target->GetForward());
    }
  }
}

std::shared_ptr<Buff> Buff::Clone() const {
  const auto copy = std::make_shared<Buff>(*this);
  copy->effects = CloneOf(effects);
  copy->active_conditions = CloneOf(active_conditions);

  copy->gUid = NewGuid();
  copy->buff_effect_max_index = 0;
  copy->refCount = 1;
  copy->target.reset();
  copy->fromSkill.reset();
  // The member-wise copy also took the visuals of the original, and stopping the copy would clear
  // them.
  copy->InstanceEffectObjects.clear();
  copy->lastTime = NEVER;
  return copy;
}

InstanceBuff::InstanceBuff(const Buff& b, const std::shared_ptr<Skill>& skill,
                           std::shared_ptr<Player> target)
    : buff(b.Clone()) {
  // The actor must be set before play, which starts no visuals without one.
  buff->target = std::move(target);
  buff->fromSkill = skill;
  buff->play();
}

bool InstanceBuff::update(float dt) {
  time += dt;
  // Keeps the buff alive through the step even if a part's hook calls clear.
  if (const auto running = buff) {
    running->Update(time);
    if (time > running->duration) {
      clear();
    }
  }
  return true;
}

void InstanceBuff::clear() {
  // Emptied before stop runs, so a second call, even from an exit hook, finds nothing to stop.
  if (const auto ending = std::exchange(buff, nullptr)) {
    ending->stop();
  }
}

}  // namespace gannet::skills
