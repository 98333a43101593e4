/*
 * Shows and hides raft parts by build state, and steps from one state to another over time.
 * StartBuild stores the callbacks, drops any running build and starts RunBuild, which awaits the
 * build man's Build sequence, the state steps and his Idle sequence in turn. Each abandonment
 * raises mBuildNumber, and the tasks compare it with the number they began with once callbacks
 * have run.
 */
#include "world/raft/RaftBuild.h"

#include "platform/base/Console.h"
#include "platform/scene/Time.h"
#include "world/objects/EffectObject.h"

namespace gannet {
namespace {

constexpr float FINAL_WAIT_SECONDS = 1;

}  // namespace

// With m_states "011" a part is hidden in state 1, shown in 2 and 3, and shown in 4 as well, past
// the end of the text.
void RaftBuild::ChangeState(int state, bool closeEff) {
  for (size_t i = 0; i < mRaftObects.size(); ++i) {
    const Ref<GameObject> part = mRaftObects[i].m_obj;
    const bool shown = mRaftObects[i].IsShownIn(state);
    Show(part, shown);
    if (part && shown && closeEff) {
      for (const Ref<EffectObject>& effect : part->GetComponentsInChildren<EffectObject>()) {
        effect->StopEffect();
      }
    }
  }
}

void RaftBuild::StartBuild(int from, int to, float sec, StartBuildDelegate startBuildDelegate,
                           BuildingDelegate buildingDelegate,
                           FinishBuildDelegate finishBuildDelegate) {
  mOnStartBuild = std::move(startBuildDelegate);
  mOnBuilding = std::move(buildingDelegate);
  mOnFinishBuild = std::move(finishBuildDelegate);
  // The number must rise before RunBuild copies it, or the new build would take itself for an
  // abandoned one.
  AbandonBuild();
  StartCoroutine(RunBuild(from, to, sec));
}

void RaftBuild::OnActive() {
  if (active) {
    AbandonBuild();
    // A build stopped midway never reaches its own last step, which brings the hook man back.
    SetHookManActive(true);
  }
}

void RaftBuild::Start() {
  Console::Log("Start");
}

void RaftBuild::AbandonBuild() {
  ++mBuildNumber;
  StopAllCoroutines();
}

Task RaftBuild::RunBuild(int from, int to, float sec) {
  const unsigned build = mBuildNumber;
  const Task approach = RunBuildMan(&BuildMan::Build);
  const Task steps = StepStates(from, to, sec);
  const Task retreat = RunBuildMan(&BuildMan::Idle);

  SetHookManActive(false);
  co_await approach;
  mOnStartBuild();
  if (build != mBuildNumber) {
    co_return;
  }
  ChangeState(from, true);
  // Equal states leave nothing to step through, so the finish is reported before the retreat
  // instead of after it.
  if (from == to) {
    mOnFinishBuild();
  } else {
    co_await steps;
  }
  if (build != mBuildNumber) {
    co_return;
  }
  co_await retreat;
  if (from != to) {
    mOnFinishBuild();
  }
  // The finish callback may have started another build, which needs the hook man to stay away.
  if (build == mBuildNumber) {
    SetHookManActive(true);
  }
}

Task RaftBuild::StepStates(int from, int to, float sec) {
  const unsigned build = mBuildNumber;
  // From 1 to 4 in 6 seconds gives 2 seconds a state. Widening to 64 bits keeps the subtraction
  // from overflowing.
  const float stepSeconds = sec / static_cast<float>(std::abs(int64_t{from} - to));
  float time = 0;
  float total = 0;
  while (from != to) {
    co_await NextFrame();
    // A failing listener must not leave the raft half built and reported as finished.
    LogExceptions([&] { mOnBuilding(DivideOrZero(total, sec)); });
    time += Time::DeltaTime();
    total += Time::DeltaTime();
    if (build == mBuildNumber && !(time < stepSeconds)) {
      from += from < to ? 1 : -1;
      ChangeState(from);
      time = 0;
    }
  }
  co_await Seconds{FINAL_WAIT_SECONDS};
  mOnBuilding(1);
}

Task RaftBuild::RunBuildMan(Task (BuildMan::*sequence)()) {
  if (mBuildMan) {
    const Task task = (mBuildMan.Get()->*sequence)();
    co_await task;
  }
}

void RaftBuild::SetHookManActive(bool value) {
  if (mHookMan) {
    mHookMan->SetActive(value);
  }
}

}  // namespace gannet
