/*
 * Turns a stream of decoded frames into one RGBA picture for a requested time. The constructor
 * decodes the first frame to learn the size, and `MoveTo` then holds two frames: the one that is
 * due and the one after it, whose time tells when to move on. Just the last frame reached is
 * converted, so those passed over on the way cost decoding but no scaling.
 */
#include "platform/media/decoding/VideoDecoder.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include "platform/base/Exception.h"
#include "platform/media/decoding/MediaStream.h"

namespace gannet {
namespace {

constexpr int MAX_SIDE = 4096;
constexpr int BYTES_PER_PIXEL = 4;
// Beyond this it is cheaper to start from a key frame than to decode the way there.
constexpr double LONGEST_STEP = 2;
// Frame times added up in single precision fall just short of a picture's time.
constexpr double TIME_TOLERANCE = 1e-4;

}  // namespace

void VideoDecoder::Free::operator()(AVFrame* frame) const {
  av_frame_free(&frame);
}
void VideoDecoder::Free::operator()(SwsContext* scaler) const {
  sws_freeContext(scaler);
}

VideoDecoder::VideoDecoder(MediaSource source)
    : mStream(MediaStream::Open(std::move(source), MediaStream::Kind::Picture)),
      mDue(av_frame_alloc()),
      mConverted(av_frame_alloc()) {
  mAhead = mStream && mDue && mConverted ? mStream->NextFrame() : nullptr;
  if (!mAhead) {
    throw FormatException("the file has no picture");
  }
  mWidth = mAhead->width;
  mHeight = mAhead->height;
  if (mWidth > MAX_SIDE || mHeight > MAX_SIDE) {
    throw FormatException("a picture of {} by {} is too large", mWidth, mHeight);
  }
  mLength = mStream->Duration();
  mFrameRate = mStream->FrameRate();
  mPixels.resize(static_cast<size_t>(mWidth) * mHeight * BYTES_PER_PIXEL);
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::MoveTo(double seconds) {
  // Frames come out in forward order, so any step back needs a seek. With `mTime` at 10, a request
  // for 11.5 decodes onwards, while 9.9 or 12.5 seeks.
  if (seconds < mTime || seconds > mTime + LONGEST_STEP) {
    mStream->SeekBefore(seconds);
    mAhead = mStream->NextFrame();
    // Lets the loop take the first frame after the seek even if its time is later than the one
    // asked for.
    mHasPicture = false;
  }
  mTime = seconds;
  bool changed = false;
  // With frames at 0, 0.04 and 0.08, a request for 0.05 ends with 0.04 due and 0.08 ahead. At the
  // end of the stream `mAhead` is null and the last picture stays.
  while (mAhead && (!mHasPicture || mStream->SecondsOf(*mAhead) <= seconds + TIME_TOLERANCE)) {
    av_frame_unref(mDue.get());
    // The move hands over the buffers without copying pixels, but it overwrites its target
    // blindly, hence the unref before it.
    av_frame_move_ref(mDue.get(), mAhead);
    mAhead = mStream->NextFrame();
    mHasPicture = true;
    changed = true;
  }
  if (changed) {
    Convert(*mDue);
  }
  return changed;
}

std::span<const uint8_t> VideoDecoder::Pixels() const {
  return mPixels;
}

void VideoDecoder::Convert(const AVFrame& frame) {
  // The call either returns the context it was given or frees it and makes another, so ownership
  // is released first to avoid freeing it twice. A frame whose size changes midway is scaled to
  // the size of the first.
  mScaler.reset(sws_getCachedContext(mScaler.release(), frame.width, frame.height,
                                     static_cast<AVPixelFormat>(frame.format), mWidth, mHeight,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!mScaler) {
    return;
  }
  constexpr int UNITY = 1 << 16;
  const int* matrix =
      sws_getCoefficients(frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
  sws_setColorspaceDetails(mScaler.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1,
                           0, UNITY, UNITY);

  // The scaler writes whole blocks of pixels, past the end of a row, so it gets a padded frame.
  if (!mConverted->data[0]) {
    mConverted->format = AV_PIX_FMT_RGBA;
    mConverted->width = mWidth;
    mConverted->height = mHeight;
    if (av_frame_get_buffer(mConverted.get(), 0) < 0) {
      throw std::bad_alloc();
    }
  }
  sws_scale(mScaler.get(), frame.data, frame.linesize, 0, frame.height, mConverted->data,
            mConverted->linesize);
  const size_t rowSize = static_cast<size_t>(mWidth) * BYTES_PER_PIXEL;
  for (int row = 0; row < mHeight; ++row) {
    const uint8_t* from =
        mConverted->data[0] + static_cast<ptrdiff_t>(row) * mConverted->linesize[0];
    // Rows are flipped: of four, source row 0 lands in row 3. They are copied singly because the
    // padded frame's rows may be longer than `rowSize`.
    std::copy_n(from, rowSize, mPixels.data() + (mHeight - 1 - row) * rowSize);
  }
}

}  // namespace gannet
