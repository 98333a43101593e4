#pragma once

#include "world/raft/crew/BoxingActor.h"

namespace gannet {

// Throws a net at the nearest treasure now and then, and tosses the catch into its box.
class FishMan final : public BoxingActor {
public:
  void OnActive() override;
  void OnLateUpdate(float dtTime, float unscaleDtTime) override;

  std::string putAni = "sawang";
  float putWaitTime = 0.45f;     // until the throw's effect shows
  float returnWaitTime = 0.45f;  // of hauling, until the catch is taken
  std::string returnAni = "shouwang";
  std::string standAni = "stand";
  Ref<GameObject> put_effect;
  Ref<GameObject> return_effect;
  Vector2 randomHoolRange{10, 20};  // the least and the most seconds between throws
  bool testHook = false;            // makes the next tick throw

private:
  void OnDisable() override { StopFishing(); }

  void Throw();
  Task RunFishing();
  Task TossIntoBox();
  void ShowEffects(bool put, bool haul);
  void StopFishing();

  float waitingTime = 0;
  bool isFishing = false;
};

}  // namespace gannet
