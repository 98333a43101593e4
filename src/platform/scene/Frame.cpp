/*
 * Drives one frame through a fixed order of steps, mixing behaviour hooks, tasks and the systems
 * registered for each phase. One shared schedule holds the systems, the pending destructions and
 * the actions posted for the next frame. The lock guards the posted actions and nothing else, so
 * the rest of the schedule belongs to the thread that runs frames.
 */
#include "platform/scene/Frame.h"

#include <mutex>

#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/scene/BehaviourLists.h"
#include "platform/scene/SceneManager.h"

namespace gannet {
namespace {

struct Destruction {
  Ref<Object> object;
  float time;
};

struct Schedule {
  std::array<std::vector<Action>, static_cast<size_t>(FramePhase::End) + 1> systems;
  std::vector<Destruction> destructions;
  std::mutex postLock;
  std::vector<Action> posted;
};

Schedule& Plan() {
  return Immortal<Schedule>();
}

void RunAll(const std::vector<Action>& actions) {
  for (size_t i = 0; i < actions.size(); ++i) {
    LogExceptions(actions[i]);
  }
}

void RunSystems(FramePhase phase) {
  RunAll(Plan().systems[static_cast<size_t>(phase)]);
}

std::vector<Action> TakePosted() {
  const std::lock_guard hold(Plan().postLock);
  // Swapping the list out lets the actions run without the lock. One that posts another neither
  // deadlocks nor extends this frame's batch.
  return std::exchange(Plan().posted, {});
}

void DestroyDue() {
  std::vector<Destruction>& pending = Plan().destructions;
  for (size_t i = 0; i < pending.size(); ++i) {
    if (pending[i].time <= Time::Now()) {
      // The reference leaves the list before the call, because end hooks may call Destroy and so
      // grow the list. An entry added that way is reached by this same loop if it is already due.
      DestroyImmediate(std::exchange(pending[i].object, nullptr));
    }
  }
  std::erase_if(pending, [](const Destruction& entry) { return !entry.object; });
}

}  // namespace

void Destroy(Object* object, float delay) {
  if (object != nullptr) {
    // A negative delay counts as zero, which makes the entry due at the next DestroyDue.
    Plan().destructions.push_back({object, Time::Now() + (delay > 0 ? delay : 0)});
  }
}

void Frame::AddSystem(FramePhase phase, Action system) {
  Plan().systems[static_cast<size_t>(phase)].push_back(std::move(system));
}

void Frame::Post(Action action) {
  const std::lock_guard hold(Plan().postLock);
  Plan().posted.push_back(std::move(action));
}

void Frame::Run(float deltaTime, bool stepped) {
  Time::Advance(deltaTime, stepped);
  Console::DeliverQueued();
  RunAll(TakePosted());
  RunSystems(FramePhase::Input);
  BehaviourLists::RunStarts();
  while (Time::BeginFixedStep()) {
    BehaviourLists::RunFixedUpdates();
    RunSystems(FramePhase::FixedUpdate);
  }
  BehaviourLists::RunUpdates();
  RunSystems(FramePhase::Update);
  TaskState::ResumeDue();
  RunSystems(FramePhase::Animation);
  BehaviourLists::RunLateUpdates();
  RunSystems(FramePhase::LateUpdate);
  DestroyDue();
  RunSystems(FramePhase::Canvas);
  RunSystems(FramePhase::Render);
  TaskState::ResumeAtEndOfFrame();
  RunSystems(FramePhase::End);
  // This second pass takes what was requested since the first one, during the canvas, render and
  // end steps.
  DestroyDue();
  Object::FreeDestroyed();
}

void Frame::NotifyPause(bool paused) {
  for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
    if (behaviour && behaviour->mAwoken) {
      LogExceptions([&] { behaviour->OnApplicationPause(paused); });
    }
  }
}

void Frame::NotifyQuit() {
  for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
    if (behaviour && behaviour->mAwoken) {
      LogExceptions([&] { behaviour->OnApplicationQuit(); });
    }
  }
}

void Frame::Shutdown() {
  for (const Ref<GameObject>& root : SceneManager::Roots()) {
    DestroyImmediate(root);
  }
  // Drops the waiting actions without running them, before the assets go.
  TakePosted();
  Object::DestroyAll();
}

}  // namespace gannet
