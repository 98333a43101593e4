/*
 * Counts down to a throw, then runs it as one task: throwing clip, hauling clip, catch and flight
 * to the box. isFishing holds back the countdown until the task ends or is stopped.
 */
#include "world/raft/crew/FishMan.h"

#include "core/utilities/XBezier.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

constexpr float FLIGHT_SECONDS = 0.7f;

}  // namespace

void FishMan::OnActive() {
  if (active) {
    isFishing = false;
    CrossFadeAnimation(standAni);
  } else {
    StopFishing();
    ShowEffects(false, false);
    EndHeld(targetObject);
  }
}

void FishMan::OnLateUpdate(float dtTime, float /*unscaleDtTime*/) {
  if (isFishing) {
    return;
  }
  if (CountDown(waitingTime, dtTime, randomHoolRange)) {
    Throw();
  }
  // The flag is cleared by this test even if Throw cannot start a task.
  if (std::exchange(testHook, false)) {
    Throw();
  }
}

void FishMan::Throw() {
  if (CanRunTasks()) {
    // Set before the task starts, because RunFishing clears it again when there is no treasure.
    isFishing = true;
    ReplaceTasks(RunFishing());
  }
}

Task FishMan::RunFishing() {
  const Ref<FloatTreasure> treasure = NearestTreasure();
  if (!treasure) {
    isFishing = false;
    co_return;
  }
  const float putLength = CrossFadeAnimation(putAni);
  co_await Seconds{putWaitTime};
  ShowEffects(true, false);
  // A clip of 1.2 seconds leaves 0.75 after a wait of 0.45; one of 0.3 gives 0 rather than a
  // negative wait.
  co_await Seconds{Clamp(putLength - putWaitTime, 0, putLength)};
  ShowEffects(false, true);
  CrossFadeAnimation(returnAni);
  co_await Seconds{returnWaitTime};
  if (treasure) {
    Take(*treasure, mBoxObj);
    const Task flight = TossIntoBox();
    co_await flight;
    DropIntoBox();
  }
  isFishing = false;
  CrossFadeAnimation(standAni);
}

Task FishMan::TossIntoBox() {
  const Vector3 start = targetObject ? targetObject->GetLocalPosition() : Vector3(0);
  // A start of (3, 0, 4) is 5 long, so the control point is (1.5, 10, 2), high above the middle.
  const Vector3 control = start / 2.0f + UP * (2 * Magnitude(start));
  for (float clock = 0; CanFlyToBox() && clock <= FLIGHT_SECONDS;) {
    const float t = clock / FLIGHT_SECONDS;
    targetObject->SetLocalPosition(
        XBezier::CalculateCubicBezierPoint(t, start, control, Vector3(0)));
    // One full turn over the flight: after 0.35 seconds t is 0.5 and the angle 180.
    targetObject->GetTransform().SetLocalEulerAngles({0, 0, t * 360});
    clock += Time::DeltaTime();
    co_await NextFrame();
  }
}

void FishMan::ShowEffects(bool put, bool haul) {
  Show(put_effect, put);
  Show(return_effect, haul);
}

void FishMan::StopFishing() {
  StopAllCoroutines();
  isFishing = false;
}

}  // namespace gannet
