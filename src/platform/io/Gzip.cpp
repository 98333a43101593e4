/*
 * Packs and unpacks gzip data with zlib. The reader works on demand: it refills its input buffer
 * from the source when zlib has used it up, inflates straight into the caller's buffer and carries
 * on across members. The encoder takes pieces and gathers the output of each call in one string,
 * which the next call clears; Finish must come last.
 */
#include "platform/io/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <new>

#include "platform/base/Exception.h"

namespace gannet {
namespace {

// The added 16 makes zlib use the gzip header and trailer in place of its own.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int DEFAULT_MEMORY_LEVEL = 8;
constexpr unsigned char FIRST_MAGIC_BYTE = 0x1f;
// zlib counts in 32 bits.
constexpr std::size_t LONGEST_PIECE = 1 << 30;

}  // namespace

std::string GzipCompress(std::string_view bytes) {
  GzipEncoder encoder;
  std::string packed(encoder.Add(bytes));
  // The result of Add was copied into `packed` first, because Finish reuses the buffer behind it.
  packed += encoder.Finish();
  return packed;
}

GzipReader::GzipReader(InputStream& source, std::size_t bufferSize)
    : mSource(source), mInput(bufferSize), mStream(std::make_unique<z_stream>()) {
  if (inflateInit2(mStream.get(), GZIP_WINDOW_BITS) != Z_OK) {
    throw std::bad_alloc();
  }
}

GzipReader::~GzipReader() {
  inflateEnd(mStream.get());
}

std::size_t GzipReader::Read(std::span<char> buffer) {
  const auto room = static_cast<uInt>(std::min(buffer.size(), LONGEST_PIECE));
  mStream->next_out = reinterpret_cast<Bytef*>(buffer.data());
  mStream->avail_out = room;
  // Goes on until the room is filled or the last member has ended, however little the source gives
  // at a time.
  while (mStream->avail_out > 0 && !mEnded) {
    // Comes before the refill, because a source may end between members but not within one. An
    // empty source throws, since no member has ended yet.
    if (mMemberEnded) {
      mEnded = !StartNextMember();
      continue;
    }
    if (!Refill()) {
      throw IOException("the gzip data ends too early");
    }
    const int status = inflate(mStream.get(), Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      throw IOException("the gzip data is damaged: {}",
                        mStream->msg ? mStream->msg : zError(status));
    }
    mMemberEnded = status == Z_STREAM_END;
  }
  return room - mStream->avail_out;
}

bool GzipReader::Refill() {
  // Input that zlib has not used yet must stay, so the buffer is only refilled once it is empty.
  if (mStream->avail_in == 0) {
    mStream->avail_in = static_cast<uInt>(mSource.Read(mInput));
    mStream->next_in = reinterpret_cast<const Bytef*>(mInput.data());
  }
  return mStream->avail_in > 0;
}

// Like the gzip tool, ignores padding after the last member.
bool GzipReader::StartNextMember() {
  if (!Refill() || *mStream->next_in != FIRST_MAGIC_BYTE) {
    return false;
  }
  // Leaves the input position alone, so the next member continues in the same buffer, right behind
  // the last one.
  inflateReset(mStream.get());
  mMemberEnded = false;
  return true;
}

GzipEncoder::GzipEncoder() : mStream(std::make_unique<z_stream>()) {
  if (deflateInit2(mStream.get(), Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS,
                   DEFAULT_MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
}

GzipEncoder::~GzipEncoder() {
  deflateEnd(mStream.get());
}

std::string_view GzipEncoder::Add(std::string_view bytes) {
  return Deflate(bytes, Z_NO_FLUSH);
}

std::string_view GzipEncoder::Finish() {
  return Deflate({}, Z_FINISH);
}

std::string_view GzipEncoder::Deflate(std::string_view bytes, int flush) {
  if (bytes.size() > LONGEST_PIECE) {
    throw ArgumentException("the data is too long to compress in one piece");
  }
  mOutput.clear();
  mStream->next_in = reinterpret_cast<const Bytef*>(bytes.data());
  mStream->avail_in = static_cast<uInt>(bytes.size());
  char block[16384];
  do {
    mStream->next_out = reinterpret_cast<Bytef*>(block);
    mStream->avail_out = sizeof block;
    deflate(mStream.get(), flush);
    // A block filled to the brim may mean that more output is waiting, so the loop ends only when
    // one has room left. 40000 bytes come out as 16384, 16384 and 7232.
    mOutput.append(block, sizeof block - mStream->avail_out);
  } while (mStream->avail_out == 0);
  return mOutput;
}

}  // namespace gannet
