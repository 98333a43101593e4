#pragma once

#include <cstdint>
#include <fstream>
#include <memory>

#include "platform/media/decoding/MediaSource.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace gannet {

// The decoded frames of a file's main sound or picture stream. Owned by one decoder and used by one
// thread at a time. FFmpeg sees only the bytes of the source, so a file cannot make it open
// another file or a connection.
class MediaStream {
public:
  enum class Kind { Sound, Picture };

  // Null when the file has no stream of that kind. Throws when the file cannot be read.
  static std::unique_ptr<MediaStream> Open(MediaSource source, Kind kind);

  MediaStream(const MediaStream&) = delete;
  MediaStream& operator=(const MediaStream&) = delete;

  // Valid until the next call. Null at the end, which is also where a damaged file breaks off.
  AVFrame* NextFrame();
  // The next frame will be a key frame at or before that time.
  void SeekBefore(double seconds);

  double SecondsOf(const AVFrame& frame) const;
  double Duration() const;
  double FrameRate() const;

private:
  struct Free {
    void operator()(AVCodecContext* codec) const;
    void operator()(AVFormatContext* format) const;
    void operator()(AVFrame* frame) const;
    void operator()(AVIOContext* input) const;
    void operator()(AVPacket* packet) const;
  };

  explicit MediaStream(MediaSource source);
  void OpenContainer();
  bool OpenCodec(Kind kind);
  void FeedCodec();
  int64_t StartStamp() const;

  static int Read(void* self, uint8_t* buffer, int size);
  static int64_t Seek(void* self, int64_t offset, int whence);

  MediaBytes mBytes;
  std::ifstream mFile;
  int64_t mSize = 0;
  int64_t mOffset = 0;

  std::unique_ptr<AVIOContext, Free> mInput;
  std::unique_ptr<AVFormatContext, Free> mFormat;
  std::unique_ptr<AVCodecContext, Free> mCodec;
  std::unique_ptr<AVPacket, Free> mPacket;
  std::unique_ptr<AVFrame, Free> mFrame;
  AVStream* mStream = nullptr;
  bool mInputEnded = false;
};

}  // namespace gannet
