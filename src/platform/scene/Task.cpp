/*
 * Steps coroutines from frame to frame. Started tasks sit in one shared list, which two passes
 * walk: ResumeDue for the ordinary waits and ResumeAtEndOfFrame for the rest. In a pass, Advance
 * tells whether a wait is over, and Resume then runs the coroutine to its next `co_await`, where
 * the promise writes the new wait into the TaskState. A task that ends or is stopped is marked
 * Over, and the end of a pass drops it from the list.
 */
#include "platform/scene/Task.h"

#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/scene/Behaviour.h"
#include "platform/types/Converter.h"

namespace gannet {
namespace {

// Frame times are floats, so sixty sixtieths can fall just short of a second.
constexpr double TIME_TOLERANCE = 1e-6;

std::vector<std::shared_ptr<TaskState>>& Started() {
  return Immortal<std::vector<std::shared_ptr<TaskState>>>();
}

}  // namespace

bool Task::IsDone() const {
  return !mState || mState->mWait == TaskState::Wait::Over;
}

void Task::Stop() const {
  // Ending the coroutine may release the very handle that this is called on.
  if (const std::shared_ptr<TaskState> state = mState) {
    state->Stop();
  }
}

TaskState::~TaskState() {
  End();
}

void TaskState::ResumeDue() {
  ResumeAll(false);
}

void TaskState::ResumeAtEndOfFrame() {
  ResumeAll(true);
}

void TaskState::ResumeAll(bool atFrameEnd) {
  auto& tasks = Started();
  // The count is taken once, so a task started during the pass, which has already run to its first
  // wait, is left for the next one. Indexing stays valid when such a start makes the vector grow.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    TaskState* task = tasks[i].get();
    if (!LogExceptions([&] { task->Advance(atFrameEnd) ? task->Resume() : void(); })) {
      task->Stop();
    }
  }
  std::erase_if(tasks, [](const auto& task) { return task->mWait == Wait::Over; });
}

// Counts this frame towards the wait, and tells whether that is over.
bool TaskState::Advance(bool atFrameEnd) {
  if (atFrameEnd || mWait == Wait::FrameEnd) {
    return atFrameEnd && mWait == Wait::FrameEnd;
  }
  // The frame in which a wait began does not count: a second asked for in frame 10 is first
  // shortened in frame 11.
  if (mWaitFrame == Time::FrameCount()) {
    return false;
  }
  switch (mWait) {
    case Wait::Time:
    case Wait::RealTime:
      mRemaining -= mWait == Wait::Time ? Time::DeltaTime() : Time::UnscaledDeltaTime();
      return !(mRemaining > TIME_TOLERANCE);
    case Wait::Operation:
      return !mOperation || mOperation->IsDone();
    case Wait::Task:
      return mAwaited->mWait == Wait::Over;
    default:
      return mWait == Wait::Frame;
  }
}

void TaskState::Start(Behaviour& host) {
  mHost = &host;
  Started().push_back(Share(this));
  Resume();
}

void TaskState::Resume() {
  if (mOwner.GetObject().IsStale()) {
    Stop();
    return;
  }
  mWait = Wait::Nothing;
  mOperation.reset();
  mAwaited.reset();
  // While this is set, a Stop from inside the coroutine only marks the task, since a running
  // coroutine must not be destroyed; the Stop below then ends it.
  mExecuting = true;
  const bool wentWell = LogExceptions([this] {
    CheckStackDepth();
    mCoroutine.resume();
  });
  mExecuting = false;
  if (wentWell && mWait != Wait::Over && !mCoroutine.done()) {
    return;
  }
  Stop();
  const std::shared_ptr<TaskState> parent = mParent.lock();
  // A nested task that finishes within its own start finds the parent still at Nothing, so the
  // parent is not entered twice; WaitFor lets it go on without suspending.
  if (parent && parent->mWait == Wait::Task && parent->mAwaited.get() == this) {
    parent->Resume();
  }
}

void TaskState::Stop() {
  mWait = Wait::Over;
  const std::shared_ptr<TaskState> nested = std::exchange(mAwaited, nullptr);
  // Only a nested task that this one started is stopped with it; one started elsewhere runs on.
  if (nested && nested->mParent.lock().get() == this) {
    nested->Stop();
  }
  if (!mExecuting) {
    End();
  }
}

void TaskState::End() {
  // The handle is cleared first, because destroying the frame runs destructors that may stop this
  // task again.
  if (const std::coroutine_handle<> coroutine = std::exchange(mCoroutine, nullptr)) {
    coroutine.destroy();
  }
  mOperation.reset();
  mOwner = {};
}

// Tells whether this task has to suspend.
bool TaskState::WaitFor(const Task& other) {
  const std::shared_ptr<TaskState> awaited = other.GetState();
  if (awaited && mWait != Wait::Over) {
    mAwaited = awaited;
    if (awaited->mWait == Wait::Start) {
      awaited->mParent = Share(this);
      awaited->Start(*mHost);
    }
  }
  if (mWait != Wait::Over && awaited && awaited->mWait != Wait::Over) {
    mWait = Wait::Task;
  }
  // A stopped task suspends too, so it runs no further.
  return mWait != Wait::Nothing;
}

Task Task::promise_type::get_return_object() {
  auto state =
      std::make_shared<TaskState>(std::coroutine_handle<promise_type>::from_promise(*this));
  if (const auto* object = dynamic_cast<const Object*>(mOwner); object && object->IsDestroyed()) {
    state->mWait = TaskState::Wait::Over;
  } else if (object != nullptr || (mOwner != nullptr && !mOwner->weak_from_this().expired())) {
    state->mOwner = mOwner;
  }
  mState = state.get();
  return Task(std::move(state));
}

Task::promise_type::Suspension Task::promise_type::await_transform(
    std::shared_ptr<const AsyncOperation> operation) {
  mState->mOperation = std::move(operation);
  return Suspend(TaskState::Wait::Operation);
}

Task::promise_type::Suspension Task::promise_type::Suspend(TaskState::Wait wait, float seconds) {
  if (mState->mWait != TaskState::Wait::Over) {
    mState->mWait = wait;
    mState->mWaitFrame = Time::FrameCount();
    mState->mRemaining = seconds;
  }
  return {};
}

const Type& Converter<Task>::Describe() {
  return TypeOf<TaskState>();
}

Task Converter<Task>::From(const Value& value) {
  return Task(FromValue<std::shared_ptr<TaskState>>(value));
}

Task Converter<Task>::FromArgument(const Argument& argument) {
  return Task(Share(static_cast<TaskState*>(argument.instance)));
}

}  // namespace gannet
