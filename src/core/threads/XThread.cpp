/*
 * Starts jobs and completes them on the thread that runs OnUpdate. A started job waits in
 * `mThreads` until its worker is done or has failed; then it is removed, and Quit calls its
 * completion function if it succeeded.
 */
#include "core/threads/XThread.h"

#include "core/XConfig.h"

namespace gannet {

std::shared_ptr<XThreadData> XThread::SStartThread(std::shared_ptr<XThreadFunction> call,
                                                   std::shared_ptr<SKThreadDoneFunction> done,
                                                   Args p) {
  return GetObject<XThread>(XConfig_Module::MODULE_THREAD)
      ->StartThread(std::move(call), std::move(done), p);
}

std::shared_ptr<XThreadData> XThread::StartThread(std::shared_ptr<XThreadFunction> call,
                                                  std::shared_ptr<SKThreadDoneFunction> done,
                                                  Args p) {
  auto job = std::make_shared<XThreadData>(std::move(call), std::move(done), p);
  // If no thread can be created, the job counts as failed and the next OnUpdate removes it.
  job->Start();
  mThreads.push_back(job);
  return job;
}

void XThread::OnUpdate(float, float) {
  XThreadData::ReapFinished();
  // A job leaves the list before its callback runs, so one that throws is not called again.
  for (size_t i = 0, left = mThreads.size(); left > 0 && i < mThreads.size(); --left) {
    // `left` counts the jobs present when the pass began, so one that a callback starts waits for
    // the next pass. After a removal `i` stays put, as the next job has moved into its place.
    const std::shared_ptr<XThreadData> job = mThreads[i];
    if (!job->isDone && !job->HasFailed()) {
      ++i;
      continue;
    }
    mThreads.erase(mThreads.begin() + static_cast<ptrdiff_t>(i));
    if (!job->isDone) {
      // Quit calls whatever completion function is left, so a failed job has to lose its own
      // first.
      job->doneFunction.reset();
    }
    job->Quit();
  }
}

}  // namespace gannet
