#pragma once

#include "world/raft/Actor.h"
#include "world/raft/InteractionObject.h"

namespace gannet {

// An actor that takes a treasure in its hand and drops it into a box. It owns that catch. Where the
// scene gives no hand or no box, the actor itself stands in.
class BoxingActor : public Actor {
public:
  Ref<GameObject> mBoxObj;
  Ref<GameObject> mHand;

protected:
  void OnDestroy() override;

  // Puts the treasure's copy where the hand is, below `holder`.
  void Take(FloatTreasure& treasure, const Ref<GameObject>& holder);
  void HandOverTo(const Ref<GameObject>& holder);
  bool CanFlyToBox() const { return targetObject && mBoxObj; }
  // Ends the catch, and shakes the box if there is one.
  void DropIntoBox();

  Ref<InteractionObject> targetObject;

private:
  void Start() override;
  Transform& PlaceOf(const Ref<GameObject>& object) const;

  Ref<Animation> mBoxAnimation;
};

}  // namespace gannet
