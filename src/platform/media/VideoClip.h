#pragma once

#include "platform/media/decoding/MediaSource.h"
#include "platform/types/Object.h"

namespace gannet {

// A video file in memory. Players decode it as they go.
class VideoClip final : public Asset {
public:
  VideoClip(MediaBytes bytes, double length) : mBytes(std::move(bytes)), mLength(length) {}

  const MediaBytes& Bytes() const { return mBytes; }
  double GetLength() const { return mLength; }

private:
  MediaBytes mBytes;
  double mLength;
};

}  // namespace gannet
