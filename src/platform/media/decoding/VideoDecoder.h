#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/media/decoding/MediaSource.h"

struct AVFrame;
struct SwsContext;

namespace gannet {

class MediaStream;

// Gives the picture that a video shows at any time. Owned by one player and used by one thread at
// a time.
class VideoDecoder {
public:
  // Throws when the file cannot be read or has no picture.
  explicit VideoDecoder(MediaSource source);
  ~VideoDecoder();

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  double Length() const { return mLength; }
  double FrameRate() const { return mFrameRate; }

  // Moves to the picture due at that time, in either direction. False when it is the one already
  // in `Pixels`.
  bool MoveTo(double seconds);
  // RGBA, bottom row first.
  std::span<const uint8_t> Pixels() const;

private:
  struct Free {
    void operator()(AVFrame* frame) const;
    void operator()(SwsContext* scaler) const;
  };

  void Convert(const AVFrame& frame);

  std::unique_ptr<MediaStream> mStream;
  std::unique_ptr<AVFrame, Free> mDue;
  std::unique_ptr<AVFrame, Free> mConverted;
  std::unique_ptr<SwsContext, Free> mScaler;
  AVFrame* mAhead = nullptr;  // decoded, but its time has not come
  std::vector<uint8_t> mPixels;
  double mTime = 0;
  bool mHasPicture = false;
  int mWidth = 0;
  int mHeight = 0;
  double mLength = 0;
  double mFrameRate = 0;
};

}  // namespace gannet
