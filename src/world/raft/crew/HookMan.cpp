/*
 * Alternates between an idle loop and a cast, which run as tasks and replace each other. A tick
 * picks and reserves a target, Cast turns to it, and RunCast drives FlyOut and ReelIn frame by
 * frame before it goes idle again. isHooking blocks new casts meanwhile.
 */
#include "world/raft/crew/HookMan.h"

#include "core/utilities/XBezier.h"
#include "platform/base/Random.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "world/raft/HangupManager.h"

namespace gannet {

void HookMan::OnActive() {
  if (active) {
    GoIdle();
  } else {
    EndHook();
  }
}

void HookMan::OnLateUpdate(float dtTime, float /*unscaleDtTime*/) {
  if (isHooking) {
    return;
  }
  const bool hasChosen = CountDown(waitingTime, dtTime, randomHoolRange) && ChooseTarget();
  // When a target has just been chosen, testHook is not read and stays set for a later tick.
  if (hasChosen || std::exchange(testHook, false)) {
    Cast();
  }
}

void HookMan::OnDisable() {
  StopAllCoroutines();
  isHooking = false;
}

bool HookMan::ChooseTarget() {
  mCandidates.clear();
  HangupManager::Instance().InteractionObject<FloatTreasure>(GetPosition(), hookSqrdDistance,
                                                             mCandidates);
  // An actor that cannot cast must not reserve a treasure: nothing would ever free it.
  if (mCandidates.empty() || !CanRunTasks()) {
    return false;
  }
  targetObject = At(mCandidates, Random::Range(0, static_cast<int>(mCandidates.size())));
  targetObject->interactable = false;
  return true;
}

void HookMan::Cast() {
  if (!CanRunTasks() || !targetObject) {
    return;
  }
  const Vector3 way = targetObject->GetPosition() - GetPosition();
  // The height is dropped, so the actor turns about the vertical axis and does not tilt.
  GetTransform().SetLocalRotation(LookRotation(Normalized(Vector3(way.x, 0, way.z))));
  isHooking = true;
  ReplaceTasks(RunCast());
}

Task HookMan::RunCast() {
  CrossFadeAnimation(putAni);
  co_await Seconds{putWaitTime};
  if (CanGoOn()) {
    lineHook->OnHookStart();
  }
  float travelled = 0;
  // CanGoOn is tested before each step, since the target or the line may vanish between frames and
  // both steps use them unchecked.
  while (CanGoOn() && !FlyOut(travelled += hookOutSpeed * Time::DeltaTime())) {
    co_await NextFrame();
  }
  CrossFadeAnimation(returnAni);
  float elapsed = 0;
  while (CanGoOn() && !ReelIn(elapsed += Time::DeltaTime())) {
    co_await NextFrame();
  }
  // GoIdle stops this very task, which still runs on to its next wait and so gets to start the
  // idle loop.
  GoIdle();
}

bool HookMan::FlyOut(float travelled) {
  const Vector3 start = lineHook->GetPosition();
  const Vector3 goal = targetObject->GetPosition();
  const float distance = Distance(start, goal);
  // The distance is measured anew each frame, so the hook follows a drifting target. With 2 of 8
  // units travelled t is 0.25; a target at the start counts as reached.
  const float t = distance > 0 ? travelled / distance : 1;
  lineHook->SetHookPosition(
      XBezier::CalculateCubicBezierPoint(t, start, goal + UP * (distance / 2), goal));
  // The length limit is tested first: a hook that gets there in the same step as the target does
  // not catch it.
  if (travelled >= maxHookLength) {
    return true;
  }
  if (t < 1) {
    return false;
  }
  lineHook->SetHookPosition(goal);
  lineHook->Hook(*targetObject);
  return true;
}

bool HookMan::ReelIn(float elapsed) {
  // With hookBackSpeed 2, half a second gives 0.25. Zero or less ends the way back at once.
  const float progress = hookBackSpeed > 0 ? elapsed / hookBackSpeed : 1;
  lineHook->SetHookPosition(Lerp(targetObject->GetPosition(), lineHook->GetPosition(), progress));
  return progress >= 1;
}

void HookMan::GoIdle() {
  if (CanRunTasks()) {
    EndHook();
    StartCoroutine(RunIdle());
  }
}

Task HookMan::RunIdle() {
  while (true) {
    CrossFadeAnimation(standAni);
    co_await Seconds{standTime};
    CrossFadeAnimation(tiaowangAni);
    co_await Seconds{tiaowangTime};
  }
}

void HookMan::EndHook() {
  StopAllCoroutines();
  isHooking = false;
  if (LineHook* hook = lineHook) {
    hook->OnHookEnd();
    hook->SetHookPosition(hook->GetPosition());
  }
}

}  // namespace gannet
