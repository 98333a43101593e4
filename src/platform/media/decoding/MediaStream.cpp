/*
 * Turns the bytes of a file into decoded frames of one stream through FFmpeg. Open runs the steps
 * in their needed order: the constructor gets hold of the bytes, OpenContainer reads the container
 * through the Read and Seek callbacks, and OpenCodec chooses the stream and starts its decoder.
 * NextFrame then takes frames out and calls FeedCodec when it gets none. The callbacks share
 * mOffset as the position in the source, and SeekBefore resets the decoder along with the
 * container.
 */
#include "platform/media/decoding/MediaStream.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/base/Exception.h"
#include "platform/base/Scalar.h"

namespace gannet {
namespace {

constexpr int INPUT_BUFFER_SIZE = 32 * 1024;
// The limit is on width times height, not on each side: 8192 x 2048 comes to the same 16,777,216.
constexpr int64_t MAX_PIXELS = 4096 * 4096;
constexpr double MAX_SECONDS = 24 * 3600;
constexpr const char* CONTAINERS = "mov,matroska,ogg,wav,mp3";

// FFmpeg reports errors as negative numbers. The step completes the phrase "cannot ...", as in
// "cannot read the container".
void Check(int result, const char* step) {
  if (result < 0) {
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw FormatException("cannot {}: {}", step, reason);
  }
}

template <class T>
T* Allocated(T* pointer) {
  if (!pointer) {
    throw std::bad_alloc();
  }
  return pointer;
}

// A container can refer to other files. FFmpeg asks for them through this callback, and each
// request fails.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  return AVERROR(EPERM);
}

}  // namespace

void MediaStream::Free::operator()(AVCodecContext* codec) const {
  avcodec_free_context(&codec);
}
void MediaStream::Free::operator()(AVFormatContext* format) const {
  avformat_close_input(&format);
}
void MediaStream::Free::operator()(AVFrame* frame) const {
  av_frame_free(&frame);
}
void MediaStream::Free::operator()(AVPacket* packet) const {
  av_packet_free(&packet);
}

void MediaStream::Free::operator()(AVIOContext* input) const {
  // FFmpeg may have replaced the buffer it was given, so the one to free is read from the context,
  // which does not free it itself.
  av_freep(&input->buffer);
  avio_context_free(&input);
}

std::unique_ptr<MediaStream> MediaStream::Open(MediaSource source, Kind kind) {
  // Failures are reported once, by the caller, with the name of the asset.
  static std::once_flag quiet;
  std::call_once(quiet, av_log_set_level, AV_LOG_QUIET);

  std::unique_ptr<MediaStream> stream(new MediaStream(std::move(source)));
  stream->OpenContainer();
  return stream->OpenCodec(kind) ? std::move(stream) : nullptr;
}

MediaStream::MediaStream(MediaSource source)
    : mPacket(Allocated(av_packet_alloc())), mFrame(Allocated(av_frame_alloc())) {
  if (MediaBytes* bytes = std::get_if<MediaBytes>(&source)) {
    mBytes = std::move(*bytes);
    // Null bytes count as an empty source, so the first Read reports the end.
    mSize = mBytes ? static_cast<int64_t>(mBytes->size()) : 0;
    return;
  }
  // Only a regular file has a size, so a pipe or a device is never opened.
  const std::string& path = std::get<std::string>(source);
  std::error_code error;
  mSize = static_cast<int64_t>(std::filesystem::file_size(path, error));
  if (!error) {
    mFile.open(path, std::ios::binary);
  }
  if (!mFile.is_open()) {
    throw IOException("cannot open the file");
  }
}

void MediaStream::OpenContainer() {
  auto* buffer = static_cast<uint8_t*>(Allocated(av_malloc(INPUT_BUFFER_SIZE)));
  // The callbacks get this object as their self pointer, so it must stay at its address for as
  // long as the input lives.
  mInput.reset(
      Allocated(avio_alloc_context(buffer, INPUT_BUFFER_SIZE, 0, this, Read, nullptr, Seek)));
  AVFormatContext* format = Allocated(avformat_alloc_context());
  // The format only borrows the input. mInput is declared before mFormat and is therefore
  // destroyed after it.
  format->pb = mInput.get();
  format->io_open = RefuseToOpen;
  format->format_whitelist = av_strdup(CONTAINERS);
  // A failed open frees the context.
  Check(avformat_open_input(&format, nullptr, nullptr, nullptr), "read the container");
  mFormat.reset(format);
  Check(avformat_find_stream_info(format, nullptr), "read the streams");
}

bool MediaStream::OpenCodec(Kind kind) {
  const AVMediaType type = kind == Kind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(mFormat.get(), type, -1, -1, &codec, 0);
  // A file without such a stream is an ordinary result, but one whose stream has no decoder gives
  // another error and throws below.
  if (index == AVERROR_STREAM_NOT_FOUND) {
    return false;
  }
  Check(index, "find a decoder");
  mStream = mFormat->streams[index];
  for (unsigned i = 0; i < mFormat->nb_streams; ++i) {
    if (mFormat->streams[i] != mStream) {
      mFormat->streams[i]->discard = AVDISCARD_ALL;
    }
  }
  mCodec.reset(Allocated(avcodec_alloc_context3(codec)));
  Check(avcodec_parameters_to_context(mCodec.get(), mStream->codecpar), "set up the decoder");
  mCodec->pkt_timebase = mStream->time_base;
  mCodec->max_pixels = MAX_PIXELS;
  // With two threads the next picture is decoded while the frame goes on.
  mCodec->thread_count = kind == Kind::Picture ? 2 : 1;
  Check(avcodec_open2(mCodec.get(), codec, nullptr), "start the decoder");
  return true;
}

AVFrame* MediaStream::NextFrame() {
  for (;;) {
    const int result = avcodec_receive_frame(mCodec.get(), mFrame.get());
    if (result == 0) {
      return mFrame.get();
    }
    // Other results, a need for input as well as a damaged picture, lead to another packet. Once
    // the input has ended nothing more can be fed, so they end the loop too, which could otherwise
    // run forever.
    if (result == AVERROR_EOF || mInputEnded) {
      return nullptr;
    }
    FeedCodec();
  }
}

void MediaStream::FeedCodec() {
  while (av_read_frame(mFormat.get(), mPacket.get()) >= 0) {
    // A packet that the codec refuses is skipped: the next key frame may be sound again.
    const bool taken = mPacket->stream_index == mStream->index &&
                       avcodec_send_packet(mCodec.get(), mPacket.get()) == 0;
    av_packet_unref(mPacket.get());
    if (taken) {
      return;
    }
  }
  // A read error ends the input just as the real end does. The null packet then makes the decoder
  // give out the frames it still holds.
  mInputEnded = true;
  avcodec_send_packet(mCodec.get(), nullptr);
}

void MediaStream::SeekBefore(double seconds) {
  // Stamps count in units of the time base from the stream's start. With a base of 1/1000 and a
  // start of 500, 2 seconds becomes 500 + 2000 = 2500; SecondsOf turns 2500 back into 2.
  const double stamp = StartStamp() + seconds / av_q2d(mStream->time_base);
  const int64_t target = Truncate<int64_t>(stamp);
  av_seek_frame(mFormat.get(), mStream->index, target, AVSEEK_FLAG_BACKWARD);
  // Flushing drops frames from before the jump and lets a decoder that has reached its end take
  // packets again.
  avcodec_flush_buffers(mCodec.get());
  mInputEnded = false;
}

int64_t MediaStream::StartStamp() const {
  return mStream->start_time == AV_NOPTS_VALUE ? 0 : mStream->start_time;
}

double MediaStream::SecondsOf(const AVFrame& frame) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) {
    return 0;
  }
  const double stamp = static_cast<double>(frame.best_effort_timestamp) - StartStamp();
  return stamp * av_q2d(mStream->time_base);
}

double MediaStream::Duration() const {
  // The container's duration stands in when the stream has none. If that is unknown too, it is a
  // negative number and becomes 0.
  const double seconds = mStream->duration > 0
                             ? mStream->duration * av_q2d(mStream->time_base)
                             : static_cast<double>(mFormat->duration) / AV_TIME_BASE;
  return Clamp(seconds, 0, MAX_SECONDS);
}

double MediaStream::FrameRate() const {
  const double rate = av_q2d(av_guess_frame_rate(mFormat.get(), mStream, nullptr));
  // An unknown rate, as 0 or NaN, fails the comparisons and becomes 30, as does one above 1000.
  return rate > 0 && rate <= 1000 ? rate : 30;
}

int MediaStream::Read(void* self, uint8_t* buffer, int size) {
  MediaStream& stream = *static_cast<MediaStream*>(self);
  // With 100,000 bytes and an offset of 98,304, a request for 32,768 gets the last 1,696.
  const int64_t count = std::min<int64_t>(size, stream.mSize - stream.mOffset);
  if (count <= 0) {
    return AVERROR_EOF;
  }
  // Seek changes only mOffset, so a file has to be positioned before each read.
  if (stream.mBytes) {
    std::memcpy(buffer, stream.mBytes->data() + stream.mOffset, count);
  } else if (!stream.mFile.seekg(stream.mOffset).read(reinterpret_cast<char*>(buffer), count)) {
    return AVERROR(EIO);
  }
  stream.mOffset += count;
  return static_cast<int>(count);
}

int64_t MediaStream::Seek(void* self, int64_t offset, int whence) {
  MediaStream& stream = *static_cast<MediaStream*>(self);
  // With this flag FFmpeg asks for the size and wants no move.
  if (whence & AVSEEK_SIZE) {
    return stream.mSize;
  }
  whence &= ~AVSEEK_FORCE;
  const int64_t origin = whence == SEEK_SET   ? 0
                         : whence == SEEK_CUR ? stream.mOffset
                                              : stream.mSize;
  // Comparing before adding avoids an overflow of the sum. With a size of 100 and an origin of 40,
  // offsets from -40 to 60 pass; the very end is allowed, and Read reports it.
  if (offset < -origin || offset > stream.mSize - origin) {
    return AVERROR(EINVAL);
  }
  stream.mOffset = origin + offset;
  return stream.mOffset;
}

}  // namespace gannet
