#pragma once

#include <vector>

#include "net/wire/IXReadStream.h"

namespace gannet {

// Received payloads in one run of bytes, so that a burst costs no allocation for each frame. As a
// stream it reads the frame that `Next` gave last.
class FrameQueue final : public IXReadStream {
public:
  void Push(IXReadStream& stream, int size);
  bool HasNext() const { return mNext < mSizes.size(); }

  // Gives the frame's size.
  int Next();
  void Clear();

private:
  void ReadBytes(std::string& buffer, int count) override;

  std::string mBytes;
  std::string mScratch;
  std::vector<int> mSizes;
  size_t mNext = 0;
  size_t mPosition = 0;
  size_t mFrameEnd = 0;
};

}  // namespace gannet
