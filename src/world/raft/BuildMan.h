#pragma once

#include "world/raft/Actor.h"

namespace gannet {

// Walks to the build spot and hammers there. `RaftBuild` runs its two sequences.
class BuildMan final : public Actor {
public:
  // Ends when the hammering has begun.
  Task Build();
  // Ends back at the rest spot.
  Task Idle();

  std::string mPrepareAnimationName = "qiaochuan01";
  std::string mBuildingAnimationName = "qiaochuan02";
  std::string mFinishAnimationName = "qiaochuan03";
  std::string mMoveAnimationName = "move";
  // Local positions, and headings in degrees.
  Vector3 mIdlePosition;
  float mIdleRotY = 0;
  Vector3 mBuildPosition;
  float mBuildRotY = 0;
  float mMoveSpeed = 1;
  Ref<GameObject> mEff;
  Ref<GameObject> mHammerObj;

private:
  void Start() override { Show(mHammerObj, false); }
  Task WalkTo(Vector3 spot, float heading);
};

}  // namespace gannet
