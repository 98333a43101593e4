#include "platform/base/MainThread.h"

#include <thread>

namespace gannet {

namespace {

const std::thread::id MAIN_THREAD = std::this_thread::get_id();

}  // namespace

bool IsMainThread() {
  return std::this_thread::get_id() == MAIN_THREAD;
}

}  // namespace gannet
