#pragma once

#include "world/raft/BuildMan.h"
#include "world/raft/crew/HookMan.h"

namespace gannet {

// One part of the raft.
struct RaftObect {
  // States count from 1; one below that is taken for the first.
  bool IsShownIn(int state) const {
    const int index = std::max(state, 1) - 1;
    return !InRange(m_states, index) || At(m_states, index) == '1';
  }

  Ref<GameObject> m_obj;
  // A character for each state: '1' shows the part. States beyond the text show it too.
  std::string m_states;
};

// Steps the raft's parts through build states over a given time, and reports to scripts. The hook
// actor rests meanwhile.
class RaftBuild final : public Actor {
public:
  using StartBuildDelegate = Action;
  using BuildingDelegate = Callback<void(float progress)>;
  using FinishBuildDelegate = Action;

  // `closeEff` stops the effects of the parts that are shown.
  void ChangeState(int state, bool closeEff = false);
  // A running build is abandoned without its finish callback. Any callback may be empty.
  void StartBuild(int from, int to, float sec, StartBuildDelegate startBuildDelegate,
                  BuildingDelegate buildingDelegate, FinishBuildDelegate finishBuildDelegate);
  void OnActive() override;

  StartBuildDelegate mOnStartBuild;
  BuildingDelegate mOnBuilding;
  FinishBuildDelegate mOnFinishBuild;
  std::vector<RaftObect> mRaftObects;
  Ref<BuildMan> mBuildMan;
  Ref<HookMan> mHookMan;

private:
  void Start() override;
  void OnDisable() override { AbandonBuild(); }

  void AbandonBuild();
  Task RunBuild(int from, int to, float sec);
  Task StepStates(int from, int to, float sec);
  Task RunBuildMan(Task (BuildMan::*sequence)());
  void SetHookManActive(bool value);

  // A stopped task still runs to its next wait. When a callback has abandoned the build, this tells
  // the task to leave the raft and the crew to its successor.
  unsigned mBuildNumber = 0;
};

}  // namespace gannet
