/*
 * Runs a builder's two sequences as coroutines that wait on walks and clip lengths. A missing clip
 * gives a length of 0, so the sequence goes on without waiting for it.
 */
#include "world/raft/BuildMan.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace gannet {

Task BuildMan::Build() {
  const Task walk = WalkTo(mBuildPosition, mBuildRotY);
  co_await walk;
  Show(mHammerObj, true);
  co_await Seconds{CrossFadeAnimation(mPrepareAnimationName)};
  CrossFadeAnimation(mBuildingAnimationName);
  Show(mEff, true);
}

Task BuildMan::Idle() {
  Show(mEff, false);
  co_await Seconds{CrossFadeAnimation(mFinishAnimationName)};
  Show(mHammerObj, false);
  const Task walk = WalkTo(mIdlePosition, mIdleRotY);
  co_await walk;
}

Task BuildMan::WalkTo(Vector3 spot, float heading) {
  const Ref<Transform> own = &GetTransform();
  const Ref<Transform> parent = own->GetParent();
  // LookAt is given a world position, while the spot is local to the parent.
  own->LookAt(parent ? parent->TransformPoint(spot) : spot);
  CrossFadeAnimation(mMoveAnimationName);
  while (!Approximately(own->GetLocalPosition(), spot)) {
    // At speed 1 and a frame of 0.02 seconds this moves 0.02 units, and it never oversteps the
    // spot.
    own->SetLocalPosition(
        MoveTowards(own->GetLocalPosition(), spot, mMoveSpeed * Time::DeltaTime()));
    co_await NextFrame();
  }
  own->SetLocalEulerAngles({0, heading, 0});
}

}  // namespace gannet
