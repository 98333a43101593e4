#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>

// What the archive workers share.
namespace gannet {

class InputStream;

// Thrown through a worker whose owner no longer wants the job. It is no failure.
struct JobAbandoned : std::exception {};

// Where an entry goes in the folder. A leading "/" is dropped; a name that climbs out has no place.
std::optional<std::string> EntryTarget(std::string_view folder, std::string_view entryName);

// Writes the rest of the stream to the file, whose old content stays until the new is whole.
// `afterChunk` hears the size of each chunk, and may throw to give up.
void WriteStreamToFile(InputStream& source, const std::string& target, std::span<char> buffer,
                       const std::function<void(size_t)>& afterChunk);

// Notices on their way from a worker to the main thread.
template <class T>
class NoticeQueue {
public:
  void Push(T notice) {
    const std::lock_guard lock(mMutex);
    mNotices.push_back(std::move(notice));
  }

  std::optional<T> Pop() {
    const std::lock_guard lock(mMutex);
    if (mNotices.empty()) {
      return std::nullopt;
    }
    T notice = std::move(mNotices.front());
    mNotices.pop_front();
    return notice;
  }

  size_t Size() const {
    const std::lock_guard lock(mMutex);
    return mNotices.size();
  }

private:
  mutable std::mutex mMutex;
  std::deque<T> mNotices;
};

}  // namespace gannet
