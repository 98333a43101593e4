#pragma once

#include "world/raft/crew/BoxingActor.h"

namespace gannet {

// Rests, grabs the nearest treasure and lets it shrink into its box, over and over. It begins when
// it is made active.
class CatchMan final : public BoxingActor {
public:
  void OnActive() override;

  std::string mStandAnimationName = "stand";
  std::string mCatchAnimationName;
  float mStandTime = 5;
  float mCatchTime = 1;  // into the grabbing clip, when the treasure is taken
  float mFlySpeed = 1;

private:
  Task RunCatching();
  Task ShrinkIntoBox();

  float mCatchClipLength = 0;
};

}  // namespace gannet
