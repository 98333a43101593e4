#pragma once

#include "world/raft/Actor.h"
#include "world/raft/InteractionObject.h"

namespace gannet {

// Pulls in the nearest treasure now and then, if it is within reach, and posts "HangupCollecting"
// with its own position. It finishes a pull even when it is made inactive.
class CollectMan final : public Actor {
public:
  void OnLateUpdate(float dtTime, float unscaleDtTime) override;

  Vector2 randomCollectTime{5, 6};  // the least and the most seconds between attempts
  float hookSqrdDistance = 10;
  Ref<FloatTreasure> targetObject;

private:
  void OnDestroy() override;
  Task RunCollecting(Ref<FloatTreasure> treasure);

  float waitingTime = 0;
  Ref<InteractionObject> mCollected;
};

}  // namespace gannet
