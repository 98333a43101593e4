/*
 * Drives a behaviour's life cycle and owns its tasks. Changes of activity meet in SyncActivity,
 * which compares the wanted state with the flags and calls Awake, OnEnable or OnDisable as needed.
 * Dismantle ends with OnDestroy and detaches the component.
 */
#include "platform/scene/Behaviour.h"

#include "platform/base/Console.h"
#include "platform/scene/BehaviourLists.h"
#include "platform/types/Converter.h"

namespace gannet {

void Behaviour::SetEnabled(bool enabled) {
  // Before Awake only the flag changes; SyncActivity reads it when the object becomes active.
  if (std::exchange(mEnabled, enabled) != enabled && mAwoken) {
    SyncActivity();
  }
}

// Any hook may change what is wanted, so the state is read anew before each.
void Behaviour::SyncActivity() {
  const auto isLive = [this] { return GetGameObject().IsActiveInHierarchy() && !IsDying(); };
  if (isLive() && !std::exchange(mAwoken, true)) {
    LogExceptions([this] { Awake(); });
  }
  if (!isLive()) {
    StopAllCoroutines();
  }
  // mRunning changes before the hook runs, so a hook that toggles the behaviour gets a nested call
  // that sees the new state and repeats nothing.
  const bool running = isLive() && mEnabled;
  if (std::exchange(mRunning, running) == running) {
    return;
  }
  if (running) {
    BehaviourLists::Enlist(*this);
  }
  LogExceptions([&] { running ? OnEnable() : OnDisable(); });
}

void Behaviour::Dismantle() {
  // For a dying behaviour this stops the tasks and calls OnDisable ahead of OnDestroy.
  SyncActivity();
  if (mAwoken) {
    LogExceptions([this] { OnDestroy(); });
  }
  Detach();
}

Task Behaviour::StartCoroutine(Task task, std::string_view name) {
  if (!GetGameObject().IsActiveInHierarchy() || IsDying()) {
    Console::LogError(fmt::format("a task cannot start on the inactive object \"{}\"", GetName()));
    return {};
  }
  // A task that has already started is handed back untouched. Finished ones are swept out here,
  // which keeps the list from growing.
  if (task && task.GetState()->mWait == TaskState::Wait::Start) {
    std::erase_if(mTasks, [](const Task& known) { return known.IsDone(); });
    mTasks.push_back(task);
    // Named and listed before its first step, so that even this step can stop it by name.
    task.GetState()->mName = name;
    task.GetState()->Start(*this);
  }
  return task;
}

void Behaviour::StopCoroutine(std::string_view name) {
  // Works on a copy, because code run by a stop may change mTasks.
  for (const Task& task : std::vector(mTasks)) {
    if (task.GetState()->mName == name) {
      task.Stop();
    }
  }
}

void Behaviour::StopAllCoroutines() {
  for (const Task& task : std::exchange(mTasks, {})) {
    task.Stop();
  }
}

Task Behaviour::StartCoroutineByName(std::string_view methodName, Args arguments) {
  if (const Member* member = GetClass().FindMember(methodName)) {
    ValueList all{this};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // Takes the first method that returns a Task; the arguments play no part in the choice. The
    // behaviour itself goes in front of them.
    for (const Overload& method : member->overloads) {
      if (method.isMethod && method.result == &TypeOf<Task>()) {
        return StartCoroutine(FromValue<Task>(method.Invoke(all)), methodName);
      }
    }
  }
  throw ArgumentException("{} has no task named \"{}\"", GetClass().name, methodName);
}

void Behaviour::NotifyTrigger(GameObject& object, Component& other, bool entered) {
  for (const Ref<Behaviour>& behaviour : object.GetComponents<Behaviour>()) {
    // Disabled behaviours get these hooks too, once they are awake.
    if (behaviour && behaviour->mAwoken) {
      LogExceptions(
          [&] { entered ? behaviour->OnTriggerEnter(other) : behaviour->OnTriggerExit(other); });
    }
  }
}

}  // namespace gannet
