/*
 * Limits how many connections to one server are held at a time. The constructor waits until the
 * server's count in a shared multiset is below the limit and adds its name; the destructor takes
 * one such name out and wakes the waiters.
 */
#include "platform/io/detail/ConnectionSlot.h"

#include <condition_variable>
#include <mutex>
#include <set>

#include "platform/base/Scope.h"
#include "platform/io/TransferSettings.h"
#include "platform/io/Url.h"
#include "platform/io/UrlStream.h"
#include "platform/io/detail/Curl.h"

namespace gannet {
namespace {

struct Slots {
  std::mutex mutex;
  std::condition_variable_any freed;
  std::multiset<std::string> taken;
};

}  // namespace

ConnectionSlot::ConnectionSlot(const std::string& url, std::stop_token stop) {
  const std::string_view authority = UrlAuthority(url);
  // Drops any user name: "me@host:21" becomes "host:21". Without an '@', `rfind` gives npos, and
  // npos + 1 wraps to 0, which keeps everything.
  mServer = authority.substr(authority.rfind('@') + 1);
  Slots& slots = Immortal<Slots>();
  std::unique_lock lock(slots.mutex);
  const auto isFree = [&] {
    return static_cast<int>(slots.taken.count(mServer)) < TransferSettings::ConnectionLimit();
  };
  if (!slots.freed.wait(lock, stop, isFree)) {
    throw WebException(ABORTED_TEXT);
  }
  slots.taken.insert(mServer);
}

ConnectionSlot::~ConnectionSlot() {
  Slots& slots = Immortal<Slots>();
  const std::lock_guard lock(slots.mutex);
  // Erasing by iterator removes one entry; erasing by value would free all the slots of this
  // server.
  slots.taken.erase(slots.taken.find(mServer));
  // Waiters for different servers share the condition, so waking just one could pick one that
  // still has to wait.
  slots.freed.notify_all();
}

}  // namespace gannet
