#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/types/Value.h"

namespace gannet {

// Holds a job's worker function, which is native code that touches neither Lua nor the scene. Its
// first argument is the job's XThreadData.
class XThreadFunction : public Bindable {
public:
  using XThreadVoidDelegate = std::function<void(Args)>;

  explicit XThreadFunction(XThreadVoidDelegate worker) : doneDelegate(std::move(worker)) {}
  void Call(Args p) const;

  XThreadVoidDelegate doneDelegate;
};

// Holds a job's completion callback, which runs on the main thread.
class SKThreadDoneFunction : public Bindable {
public:
  using SKThreadVoidDelegate = Action;

  explicit SKThreadDoneFunction(SKThreadVoidDelegate done) : doneDelegate(std::move(done)) {}
  void Call() const { doneDelegate(); }

  SKThreadVoidDelegate doneDelegate;
};

// One job on a thread of its own. A thread is never killed: an abandoned worker is asked to stop,
// keeps the job and its arguments alive until it has, and is ignored from then on.
class XThreadData : public Bindable {
public:
  XThreadData(std::shared_ptr<XThreadFunction> call, std::shared_ptr<SKThreadDoneFunction> done,
              Args p);

  // For a worker function to poll: whether its job was quit or restarted, or the application ends.
  static bool IsStopRequested();

  // Asks every worker to stop and waits until they have. The application is ending, so every job
  // lets go of its arguments too: they may hold the service that holds the job.
  static void StopAll();

  void Start();

  // Abandons the worker and runs the completion callback, once. The job then holds nothing.
  void Quit();

  bool IsAlive() const;

  // The worker threw, or the job was quit: it will never be done.
  bool HasFailed() const;

  std::atomic<bool> isDone = false;
  std::atomic<float> process = 0;
  std::shared_ptr<SKThreadDoneFunction> doneFunction;
  std::shared_ptr<XThreadFunction> callFunction;

private:
  struct Run;

  static std::vector<std::shared_ptr<Run>>& Runs();
  static std::vector<std::weak_ptr<XThreadData>>& Started();
  static void ReapFinished();
  void ThreadCall(Run& run);
  void Abandon();

  std::shared_ptr<Run> thread;
  ValueList paramsData;  // without the job itself, which would keep it alive for ever

  friend class XThread;
};

}  // namespace gannet
