#pragma once

#include <coroutine>
#include <functional>

#include "platform/types/Value.h"

namespace gannet {

class Behaviour;
class TaskState;

// Work that takes several frames. A task can await it, and Lua sees "Engine.AsyncOperation".
class AsyncOperation : public Bindable {
public:
  virtual bool IsDone() const = 0;
  virtual float GetProgress() const { return IsDone() ? 1 : 0; }
};

// What a task can `co_await`, besides another Task and a shared AsyncOperation. Every wait but that
// for a nested task gives up at least the rest of the frame's task step.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  float seconds;
};
struct RealSeconds {
  float seconds;
};

// A frame-stepped task: the result of a coroutine, and also the handle to it once it is started
// (`Behaviour::StartCoroutine`). Copies mean the same task; an empty one counts as done.
//
// Nothing runs before the start, so a coroutine takes its parameters by value, never as views or
// references, and is never a lambda with captures. Across a wait it holds objects by Ref only.
// A coroutine that is a method of a Bindable keeps a shared instance alive, and ends when an Object
// is destroyed. Awaiting a task that has not started runs it at once, as part of the waiting one.
// An exception is logged and ends the task; a task that waits for it goes on.
class Task {
public:
  class promise_type;

  Task() = default;
  explicit Task(std::shared_ptr<TaskState> state) : mState(std::move(state)) {}

  explicit operator bool() const { return mState != nullptr; }
  bool operator==(const Task&) const = default;

  // Whether it ran to its end or was stopped.
  bool IsDone() const;

  // It may be called from inside the task, which then ends at its next wait.
  void Stop() const;

  const std::shared_ptr<TaskState>& GetState() const { return mState; }

private:
  std::shared_ptr<TaskState> mState;
};

// The running side of a Task. Only the scheduler and the promise use it.
class TaskState : public Bindable {
public:
  explicit TaskState(std::coroutine_handle<> coroutine) : mCoroutine(coroutine) {}
  ~TaskState() override;

  static void ResumeDue();
  static void ResumeAtEndOfFrame();

private:
  friend class Behaviour;
  friend class Task;
  friend class Task::promise_type;

  enum class Wait { Start, Nothing, Frame, FrameEnd, Time, RealTime, Operation, Task, Over };

  static void ResumeAll(bool atFrameEnd);
  void Start(Behaviour& host);
  void Resume();
  void Stop();
  void End();
  bool Advance(bool atFrameEnd);
  bool WaitFor(const Task& other);

  std::coroutine_handle<> mCoroutine;
  Value mOwner;
  Ref<Behaviour> mHost;
  std::string mName;
  Wait mWait = Wait::Start;
  int mWaitFrame = 0;
  double mRemaining = 0;
  std::shared_ptr<const AsyncOperation> mOperation;
  std::shared_ptr<TaskState> mAwaited;
  std::weak_ptr<TaskState> mParent;
  bool mExecuting = false;
};

class Task::promise_type {
public:
  struct Suspension {
    bool ready = false;

    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  promise_type() = default;
  template <class Self, class... A>
  explicit promise_type([[maybe_unused]] Self& self, A&...) {
    if constexpr (std::is_base_of_v<Bindable, std::remove_cvref_t<Self>>) {
      mOwner = &self;
    }
  }

  Task get_return_object();
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() const { throw; }

  Suspension await_transform(NextFrame) { return Suspend(TaskState::Wait::Frame); }
  Suspension await_transform(EndOfFrame) { return Suspend(TaskState::Wait::FrameEnd); }
  Suspension await_transform(Seconds wait) { return Suspend(TaskState::Wait::Time, wait.seconds); }
  Suspension await_transform(RealSeconds wait) {
    return Suspend(TaskState::Wait::RealTime, wait.seconds);
  }
  Suspension await_transform(std::shared_ptr<const AsyncOperation> operation);
  Suspension await_transform(const Task& task) { return {!mState->WaitFor(task)}; }

private:
  Suspension Suspend(TaskState::Wait wait, float seconds = 0);

  const Bindable* mOwner = nullptr;
  TaskState* mState = nullptr;
};

template <>
struct Converter<Task> {
  static const Type& Describe();
  static Value To(const Task& task) { return task.GetState(); }
  static Task From(const Value& value);
  static Task FromArgument(const union Argument& argument);
};

}  // namespace gannet
