#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace gannet {

// The idle messages of one class, first in, first out. Main thread only.
template <class Message>
class MessagePool {
public:
  // An idle message, or else a new one.
  std::shared_ptr<Message> Take() {
    if (mIdle.empty()) {
      return std::make_shared<Message>();
    }
    std::shared_ptr<Message> message = std::move(mIdle.front());
    mIdle.erase(mIdle.begin());
    return message;
  }

  // Nothing happens for a message that is idle already.
  void GiveBack(std::shared_ptr<Message> message) {
    if (std::ranges::find(mIdle, message) != mIdle.end()) {
      return;
    }
    if (mIdle.size() > IDLE_LIMIT) {
      mIdle.clear();
    }
    mIdle.push_back(std::move(message));
  }

  void Clear() { mIdle.clear(); }

private:
  static constexpr size_t IDLE_LIMIT = 20;

  std::vector<std::shared_ptr<Message>> mIdle;
};

}  // namespace gannet
