#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace gannet {

// The stand-in's UI thread: runs posted work in order, and logs what it throws. The thread starts
// with the first piece of work; what is still waiting at destruction is dropped.
class PhoneThread {
public:
  void Post(std::function<void()> work);

private:
  void Run(std::stop_token stop);

  std::mutex mLock;
  std::condition_variable_any mPosted;
  std::deque<std::function<void()>> mWork;
  std::jthread mThread;
};

}  // namespace gannet
