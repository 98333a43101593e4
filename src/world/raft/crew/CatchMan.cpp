/*
 * Runs an endless rest, grab and drop cycle while the actor is active. RunCatching takes the
 * treasure partway through the clip, hands it to the box and awaits ShrinkIntoBox.
 */
#include "world/raft/crew/CatchMan.h"

#include "platform/base/Console.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace gannet {

void CatchMan::OnActive() {
  if (!active) {
    StopAllCoroutines();
    EndHeld(targetObject);
  } else if (CanRunTasks()) {
    ReplaceTasks(RunCatching());
  }
}

Task CatchMan::RunCatching() {
  Console::Log("catch");
  // If the clip is not found, the former length stays.
  mCatchClipLength = FindClipLength(mCatchAnimationName).value_or(mCatchClipLength);
  while (true) {
    EndHeld(targetObject);
    CrossFadeAnimation(mStandAnimationName);
    co_await Seconds{mStandTime};
    const Ref<FloatTreasure> treasure = NearestTreasure();
    if (!treasure) {
      continue;
    }
    CrossFadeAnimation(mCatchAnimationName);
    co_await Seconds{mCatchTime};
    // The treasure may have gone during the wait, so it is tested again.
    if (treasure) {
      Take(*treasure, mHand);
    }
    // A clip of 2.5 seconds with mCatchTime 1 leaves 1.5 to play.
    co_await Seconds{mCatchClipLength - mCatchTime};
    CrossFadeAnimation(mStandAnimationName);
    // From here on local positions are relative to the box, so the flight can aim at zero.
    HandOverTo(mBoxObj);
    const Task flight = ShrinkIntoBox();
    co_await flight;
    DropIntoBox();
  }
}

Task CatchMan::ShrinkIntoBox() {
  if (!CanFlyToBox()) {
    co_return;
  }
  const Vector3 origin(0);
  const Vector3 fullScale = targetObject->GetTransform().GetLocalScale();
  const float fullWay = Magnitude(targetObject->GetLocalPosition());
  while (CanFlyToBox() && !Approximately(targetObject->GetLocalPosition(), origin)) {
    const Vector3 position =
        MoveTowards(targetObject->GetLocalPosition(), origin, mFlySpeed * Time::DeltaTime());
    targetObject->SetLocalPosition(position);
    // With 3 of 4 units still to go, the scale is 0.75 of the full one.
    targetObject->GetTransform().SetLocalScale(fullScale *
                                               DivideOrZero(Magnitude(position), fullWay));
    co_await NextFrame();
  }
}

}  // namespace gannet
