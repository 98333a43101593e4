/*
 * Picks a treasure whenever its countdown ends and pulls a copy of it to the actor within about a
 * second.
 */
#include "world/raft/crew/CollectMan.h"

#include "core/startup/XApp.h"
#include "platform/base/Console.h"
#include "platform/scene/Time.h"
#include "platform/types/Converter.h"

namespace gannet {

void CollectMan::OnLateUpdate(float dtTime, float /*unscaleDtTime*/) {
  if (!CountDown(waitingTime, dtTime, randomCollectTime) || !CanRunTasks()) {
    return;
  }
  targetObject = NearestTreasure();
  if (targetObject && targetObject->sortValue < hookSqrdDistance) {
    // Reserves the treasure before the pull begins.
    targetObject->interactable = false;
    ReplaceTasks(RunCollecting(targetObject));
  }
}

void CollectMan::OnDestroy() {
  Actor::OnDestroy();
  EndHeld(mCollected);
}

// The treasure is passed by value, so the task keeps its own reference when targetObject changes.
Task CollectMan::RunCollecting(Ref<FloatTreasure> treasure) {
  Console::LogError("开始收集");
  // A pull that was cut short has left its copy behind.
  EndHeld(mCollected);
  if (treasure) {
    mCollected = treasure->OnHook(nullptr);
  }
  float t = 0;
  while (t < 1 && treasure && mCollected) {
    t += Time::DeltaTime();
    mCollected->SetPosition(Lerp(treasure->GetPosition(), GetPosition(), t));
    co_await NextFrame();
  }
  // Below 1 the treasure or its copy vanished on the way, and nothing is posted.
  if (t >= 1) {
    // A failing listener must not keep the copy from being ended below.
    LogExceptions([this] { XApp::PostMessage({"HangupCollecting", ToValue(GetPosition())}); });
  }
  EndHeld(mCollected);
}

}  // namespace gannet
