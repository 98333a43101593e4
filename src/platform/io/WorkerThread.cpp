#include "platform/io/WorkerThread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

namespace gannet {

void StopAndJoin(std::jthread& thread) {
  if (thread.joinable()) {
    thread.request_stop();
    thread.join();
  }
}

void SleepUnlessStopped(std::chrono::milliseconds time, const std::stop_token& stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
}

void LowerThreadPriority() {
  const auto thread = static_cast<id_t>(gettid());
  setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + 1);
}

}  // namespace gannet
