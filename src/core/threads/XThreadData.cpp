/*
 * Runs a job on its own thread, with the possibility to restart or abandon it while the worker is
 * still busy. Each Start creates a Run with its own copy of the function and arguments, and the
 * job points only to the latest one. Abandoning a run raises its stop flag without waiting; the
 * worker is expected to ask IsStopRequested and return. The list of runs keeps each one until its
 * thread has ended and ReapFinished has joined it. No lock guards the lists, so starting, reaping
 * and stopping belong on the main thread.
 */
#include "core/threads/XThreadData.h"

#include "core/XLog.h"
#include "platform/base/Console.h"
#include "platform/base/Scope.h"

namespace gannet {
namespace {

// Points to the stop flag of the run that this thread executes. It is null on threads that run no
// job, where IsStopRequested gives false.
thread_local const std::atomic<bool>* tStopRequested = nullptr;

}  // namespace

// One start of a job. The main thread keeps it until the worker has ended, so that whatever the
// worker used is also released there.
struct XThreadData::Run {
  XThreadFunction::XThreadVoidDelegate worker;
  ValueList arguments;
  std::thread thread;
  std::mutex resultLock;  // an abandoned worker must not finish its successor's job
  std::atomic<bool> stopRequested = false;
  std::atomic<bool> hasFailed = false;
  // This is set last, so a join after it waits only for the thread's final steps.
  std::atomic<bool> hasEnded = false;
};

void XThreadFunction::Call(Args p) const {
  if (doneDelegate) {
    doneDelegate(p);
  }
}

XThreadData::XThreadData(std::shared_ptr<XThreadFunction> call,
                         std::shared_ptr<SKThreadDoneFunction> done, Args p)
    : doneFunction(std::move(done)),
      callFunction(std::move(call)),
      paramsData(p.begin(), p.end()) {}

std::vector<std::shared_ptr<XThreadData::Run>>& XThreadData::Runs() {
  return Immortal<std::vector<std::shared_ptr<Run>>>();
}

// Every job that has had a thread, so that the end of the application reaches them all.
std::vector<std::weak_ptr<XThreadData>>& XThreadData::Started() {
  return Immortal<std::vector<std::weak_ptr<XThreadData>>>();
}

bool XThreadData::IsStopRequested() {
  return tStopRequested != nullptr && *tStopRequested;
}

void XThreadData::StopAll() {
  // All flags are raised before the first join, so that the workers wind down together. A worker
  // that ignores its flag holds this up until it returns.
  for (const auto& run : Runs()) {
    run->stopRequested = true;
  }
  for (const auto& run : Runs()) {
    run->thread.join();
  }
  ReapFinished();
  for (const auto& started : std::exchange(Started(), {})) {
    if (const std::shared_ptr<XThreadData> job = started.lock()) {
      job->paramsData.clear();
    }
  }
}

void XThreadData::ReapFinished() {
  std::vector<std::shared_ptr<Run>> ended;
  // An ended run moves to `ended` before it leaves the list. Its function and arguments are
  // released only afterwards, when the list is no longer being changed.
  std::erase_if(Runs(), [&](const auto& run) { return run->hasEnded && ended.emplace_back(run); });
  for (const auto& run : ended) {
    if (run->thread.joinable()) {
      // Destroying a std::thread that is still joinable ends the program. StopAll has joined its
      // threads already, hence the check.
      run->thread.join();
    }
    run->worker = nullptr;
    run->arguments.clear();
  }
}

void XThreadData::Start() {
  Abandon();
  ReapFinished();
  // This must follow Abandon: from then on the previous worker can no longer set `isDone`, so the
  // reset holds.
  isDone = false;
  const auto run = std::make_shared<Run>();
  run->worker = callFunction ? callFunction->doneDelegate : nullptr;
  run->arguments = paramsData;
  // The worker gets its job as the first argument: with parameters a and b it receives the job, a,
  // b.
  run->arguments.insert(run->arguments.begin(), this);
  try {
    // The thread holds a plain reference to the run, which stays valid because the list below
    // keeps the run until it is joined.
    run->thread = std::thread([this, &started = *run] { ThreadCall(started); });
  } catch (const std::system_error& error) {
    XLog::LogError("SKThread error : " + Describe(error), XLog::LogType::Other);
    return;
  }
  Runs().push_back(run);
  thread = run;
  // A weak reference can only be made when a shared_ptr owns the job. Entries of jobs that are
  // gone are dropped here, so the list does not grow without end.
  if (!weak_from_this().expired()) {
    std::erase_if(Started(), [](const auto& started) { return started.expired(); });
    Started().push_back(Share(this));
  }
}

void XThreadData::ThreadCall(Run& run) {
  tStopRequested = &run.stopRequested;
  // Only a function that throws counts as failed; a job without one goes straight to done.
  run.hasFailed = run.worker && !LogExceptions([&] { run.worker(run.arguments); });
  // Abandon takes the same lock. Either `isDone` is set before the run is abandoned, or the raised
  // flag is seen here and the job is left alone.
  const std::lock_guard hold(run.resultLock);
  if (!run.hasFailed && !run.stopRequested) {
    isDone = true;
  }
  run.hasEnded = true;
}

void XThreadData::Abandon() {
  if (const std::shared_ptr<Run> run = std::exchange(thread, nullptr)) {
    const std::lock_guard hold(run->resultLock);
    run->stopRequested = true;
  }
}

// The worker has its own copies, so clearing the job's does not disturb it. The completion
// function is taken out before the call and runs last, so it is called at most once and finds the
// job already emptied.
void XThreadData::Quit() {
  Abandon();
  callFunction.reset();
  paramsData.clear();
  if (const auto done = std::exchange(doneFunction, nullptr)) {
    done->Call();
  }
}

bool XThreadData::IsAlive() const {
  return thread && !thread->hasEnded;
}

// A job without a run, because it was never started or its thread could not be created, counts as
// failed unless `isDone` was set.
bool XThreadData::HasFailed() const {
  return (!thread || thread->hasFailed) && !isDone;
}

}  // namespace gannet
