#pragma once

#include "world/raft/Actor.h"

namespace gannet {

// Plays its work clip now and then.
class SeaMan final : public Actor {
public:
  void OnLateUpdate(float dtTime, float unscaleDtTime) override;

  std::string putAni = "dalao";
  std::string standAni = "stand";
  float putWaitTime = 0.5f;         // how long it works
  bool testHook = false;            // makes the next tick work
  Vector2 randomHoolRange{10, 20};  // the least and the most seconds of rest

private:
  void OnDisable() override;
  Task RunWork();

  float waitingTime = 0;
  bool isHooking = false;
};

}  // namespace gannet
