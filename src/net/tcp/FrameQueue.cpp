/*
 * Packs received frames end to end in one buffer and gives them out in order. Push appends a
 * payload and its size, Next moves the window to the following frame, and ReadBytes reads from
 * that window. There is no lock in here, so an owner that uses a queue from two threads has to
 * bring one.
 */
#include "net/tcp/FrameQueue.h"

#include <utility>

namespace gannet {
namespace {

constexpr size_t MOST_KEPT_BYTES = size_t{4} << 20;

}  // namespace

void FrameQueue::Push(IXReadStream& stream, int size) {
  if (mBytes.empty()) {
    stream.Read(mBytes, size);
  } else {
    stream.Read(mScratch, size);
    mBytes.append(mScratch.data(), static_cast<size_t>(size));
  }
  mSizes.push_back(size);
}

// The caller checks HasNext first. With sizes 3 and 5 the window goes from bytes 0 to 3 to bytes 3
// to 8, whatever was left unread.
int FrameQueue::Next() {
  const int size = mSizes[mNext++];
  mPosition = mFrameEnd;
  mFrameEnd += static_cast<size_t>(size);
  return size;
}

void FrameQueue::Clear() {
  for (std::string* buffer : {&mBytes, &mScratch}) {
    buffer->clear();
    if (buffer->capacity() > MOST_KEPT_BYTES) {
      buffer->shrink_to_fit();
    }
  }
  mSizes.clear();
  mNext = mPosition = mFrameEnd = 0;
}

void FrameQueue::ReadBytes(std::string& buffer, int count) {
  // A huge frame is alone in the queue, and is handed over instead of copied.
  if (mBytes.size() > MOST_KEPT_BYTES && mPosition == 0 && mFrameEnd == mBytes.size() &&
      std::cmp_equal(count, mFrameEnd) && buffer.size() < mFrameEnd) {
    buffer = std::exchange(mBytes, {});
    // mBytes is empty now, so a frame pushed next starts at 0 again.
    mFrameEnd = 0;
    return;
  }
  CopyOut({mBytes.data(), mFrameEnd}, mPosition, buffer, count);
}

}  // namespace gannet
