/*
 * Runs posted work one piece at a time on a thread of its own; one lock guards both the queue and
 * the thread's start.
 */
#include "platform/host/phone/PhoneThread.h"

#include "platform/base/Console.h"

namespace gannet {

void PhoneThread::Post(std::function<void()> work) {
  const std::lock_guard lock(mLock);
  mWork.push_back(std::move(work));
  if (!mThread.joinable()) {
    mThread = std::jthread([this](std::stop_token stop) { Run(stop); });
  }
  mPosted.notify_one();
}

void PhoneThread::Run(std::stop_token stop) {
  std::unique_lock lock(mLock);
  // The wait also returns true for a filled queue after a stop request, so the second test is
  // needed to drop waiting work.
  while (mPosted.wait(lock, stop, [this] { return !mWork.empty(); }) && !stop.stop_requested()) {
    const std::function<void()> work = std::move(mWork.front());
    mWork.pop_front();
    // Released during the work, which may itself post more.
    lock.unlock();
    LogExceptions(work);
    lock.lock();
  }
}

}  // namespace gannet
