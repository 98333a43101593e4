#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/MainThread.h"

namespace gannet {

// The idle messages of one class, first in, first out. Any thread may use it.
template <class Message>
class MessagePool {
public:
  // An idle message, or else a new one.
  std::shared_ptr<Message> Take() {
    std::shared_ptr<Message> message = TakeIdle();
    // A script may still use a message that it gave back, so no other thread must fill that one.
    const bool usable = message && (message.use_count() == 1 || IsMainThread());
    return usable ? std::move(message) : std::make_shared<Message>();
  }

  // Nothing happens for a message that is idle already.
  void GiveBack(std::shared_ptr<Message> message) {
    std::vector<std::shared_ptr<Message>> dropped;  // freed once the lock is open again
    const std::lock_guard lock(mLock);
    if (std::find(mIdle.begin(), mIdle.end(), message) != mIdle.end()) {
      return;
    }
    if (mIdle.size() > IDLE_LIMIT) {
      dropped.reserve(IDLE_LIMIT + 1);
      dropped.swap(mIdle);
    }
    mIdle.push_back(std::move(message));
  }

  void Clear() {
    const std::lock_guard lock(mLock);
    mIdle.clear();
  }

private:
  static constexpr size_t IDLE_LIMIT = 20;

  // In a burst both threads come here for every frame. They hold the lock for a few instructions,
  // and going to sleep on it would cost far more than the frame.
  class SpinLock {
  public:
    void lock() {
      for (int tries = 1; mHeld.test_and_set(std::memory_order_acquire); ++tries) {
        if (tries > 1000) {
          std::this_thread::yield();
        }
      }
    }
    void unlock() { mHeld.clear(std::memory_order_release); }

  private:
    std::atomic_flag mHeld;
  };

  std::shared_ptr<Message> TakeIdle() {
    const std::lock_guard lock(mLock);
    if (mIdle.empty()) {
      return nullptr;
    }
    std::shared_ptr<Message> message = std::move(mIdle.front());
    mIdle.erase(mIdle.begin());
    return message;
  }

  SpinLock mLock;
  std::vector<std::shared_ptr<Message>> mIdle;
};

}  // namespace gannet
