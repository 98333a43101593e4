/*
 * Drives a previewed skill by keeping a running time and passing it to Skill::Update. Without a
 * skill the flags still change, but time does not advance.
 */
#include "skills/timeline/EditorSkill.h"

#include "skills/model/ForEach.h"
#include "skills/model/Player.h"
#include "skills/model/Skill.h"

namespace gannet::skills {

void EditorSkill::Play() {
  RunningTime = START_TIME;
  IsPlaying = true;
  IsPause = false;
  if (skill && skill->master) {
    skill->master->OnPlay();
    // Taken afresh on every start, so a target the master has changed since then is picked up.
    skill->target = skill->master->target.lock();
  }
}

void EditorSkill::Stop() {
  RunningTime = START_TIME;
  if (skill) {
    skill->clearActions();
    const std::array actors{skill->master, skill->target};
    // Both actors are stopped before either has its animation time reset.
    ForEach(actors, [](Player& actor) { actor.OnStop(); });
    ForEach(actors, [](Player& actor) { actor.ResetAniTime(); });
  }
  IsPlaying = false;
  IsPause = false;
}

void EditorSkill::Clear() {
  IsPlaying = false;
  RunningTime = START_TIME;
  if (skill) {
    skill->clear();
  }
}

void EditorSkill::UpdateTime(float deltaTime) {
  if (!IsPlaying || !skill) {
    return;
  }
  if (!IsPause) {
    RunningTime += deltaTime;
  }
  skill->Update(RunningTime);
}

}  // namespace gannet::skills
