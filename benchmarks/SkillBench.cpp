/*
 * Counts the allocations of a skill in mid-flight. It builds a skill by hand with two keys, an
 * animation and a creator whose bolt follows a curve path towards the target, then calls Update
 * with rising times. The allocations of building and of the first update stay outside the count.
 */
#include "Bench.h"
#include "skills/keyframes/AnimationActions.h"
#include "skills/keyframes/MoveActions.h"
#include "skills/model/Player.h"
#include "skills/model/Skill.h"
#include "skills/paths/TracePaths.h"
#include "skills/providers/Destinations.h"
#include "skills/providers/Positions.h"
#include "skills/timeline/SkillAction.h"

namespace gannet::skills {
namespace {

// Allocations in a thousand steps of a skill whose animation plays and whose bolt flies.
GANNET_BENCH(skill_step_allocations, 0) {
  const auto skill = std::make_shared<Skill>();
  skill->master = std::make_shared<Player>();
  skill->targetPosition = {30, 0, 0};
  skill->actions = std::make_shared<SkillAction>();
  skill->actions->SetAffectedSkill(skill);

  const auto animation = std::make_shared<AnimationAction>();
  const auto creator = std::make_shared<ObjectCreatorAction>();
  // Longer than the counted updates, which end at 10.01, so neither key runs out in between.
  animation->duration = creator->duration = 20;
  skill->actions->AddKey(animation, true);
  skill->actions->AddKey(creator, true);
  MoveSObject& bolt = *creator->GetSrcObject();
  bolt.path = std::make_shared<TraceCurvePath>();
  bolt.path->duration = 20;
  bolt.positionCollection = std::make_shared<MasterRealtimePosition>();
  bolt.directionCollection = std::make_shared<TargetTraceDirection>();

  // The first update lets the keys begin before counting starts.
  skill->Update(0.01f);
  return static_cast<double>(bench::CountAllocations([&] {
    // The steps are whole numbers, which a float holds exactly, so the times from 0.02 to 10.01
    // gather no rounding error.
    for (float step = 2; step < 1002; ++step) {
      skill->Update(step / 100);
    }
  }));
}

}  // namespace

}  // namespace gannet::skills
