#pragma once

#include "world/raft/Actor.h"
#include "world/raft/LineHook.h"

namespace gannet {

// Casts a hook at a random treasure within reach now and then, and reels it in.
class HookMan final : public Actor {
public:
  void OnActive() override;
  void OnLateUpdate(float dtTime, float unscaleDtTime) override;

  std::string putAni = "gouwu_ren";
  float putWaitTime = 0.45f;  // from the start of that clip until the hook leaves
  std::string returnAni = "gouwu_shou";
  std::string standAni = "stand04";
  std::string tiaowangAni = "show_tiaowang";
  float hookOutSpeed = 8;
  float hookBackSpeed = 2;  // the seconds that the way back takes
  float maxHookLength = 10;
  Ref<LineHook> lineHook;
  Vector2 randomHoolRange{10, 20};  // the least and the most seconds between casts
  float hookSqrdDistance = 100;
  bool testHook = false;  // makes the next tick cast at `targetObject`
  Ref<InteractionObject> targetObject;

private:
  static constexpr float standTime = 5;
  static constexpr float tiaowangTime = 3.5f;

  void OnDisable() override;

  bool ChooseTarget();
  void Cast();
  bool CanGoOn() const { return targetObject && lineHook; }
  Task RunCast();
  // Each tells whether that way is over.
  bool FlyOut(float travelled);
  bool ReelIn(float elapsed);
  void GoIdle();
  Task RunIdle();
  void EndHook();

  float waitingTime = 0;
  bool isHooking = false;
  std::vector<Ref<InteractionObject>> mCandidates;
};

}  // namespace gannet
