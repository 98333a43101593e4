#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/InputStream.h"

struct z_stream_s;

namespace gannet {

// One gzip stream (RFC 1952) made in memory.
std::string GzipCompress(std::string_view bytes);

// The unpacked data of a gzip stream, which may have several members. Damaged or cut-off input
// throws, at the latest in the read that would report the end. `source` must outlive the reader.
class GzipReader final : public InputStream {
public:
  GzipReader(InputStream& source, std::size_t bufferSize);
  ~GzipReader() override;

  std::size_t Read(std::span<char> buffer) override;

private:
  bool Refill();
  bool StartNextMember();

  InputStream& mSource;
  std::vector<char> mInput;
  std::unique_ptr<z_stream_s> mStream;
  bool mMemberEnded = false;
  bool mEnded = false;
};

// Compresses a stream piece by piece. What a call returns is valid until the next call.
class GzipEncoder {
public:
  GzipEncoder();
  ~GzipEncoder();

  std::string_view Add(std::string_view bytes);
  std::string_view Finish();

private:
  std::string_view Deflate(std::string_view bytes, int flush);

  std::unique_ptr<z_stream_s> mStream;
  std::string mOutput;
};

}  // namespace gannet
