/*
 * Plays a work clip for putWaitTime whenever the countdown ends or testHook is set, then stands
 * again.
 */
#include "world/raft/crew/SeaMan.h"

namespace gannet {

void SeaMan::OnLateUpdate(float dtTime, float /*unscaleDtTime*/) {
  if (isHooking) {
    return;
  }
  const bool isDue =
      CountDown(waitingTime, dtTime, randomHoolRange) || std::exchange(testHook, false);
  if (isDue && CanRunTasks()) {
    // Holds the countdown until RunWork ends or OnDisable clears it.
    isHooking = true;
    ReplaceTasks(RunWork());
  }
}

void SeaMan::OnDisable() {
  StopAllCoroutines();
  isHooking = false;
}

Task SeaMan::RunWork() {
  CrossFadeAnimation(putAni);
  co_await Seconds{putWaitTime};
  CrossFadeAnimation(standAni);
  isHooking = false;
}

}  // namespace gannet
