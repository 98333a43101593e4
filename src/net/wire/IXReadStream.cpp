/*
 * Each typed read asks for a fixed number of bytes, which the stream's own `ReadBytes` supplies,
 * and lets XUtility decode them. `CopyOut` is the bounds-checked copy on which a stream can build
 * its `ReadBytes`.
 */
#include "net/wire/IXReadStream.h"

#include <cstring>

#include "net/XUtility.h"
#include "platform/base/Exception.h"

namespace gannet {

float IXReadStream::ReadFloat() {
  return XUtility::GetFloat(Read(sizeof(int32_t)), true);
}

int16_t IXReadStream::ReadShort() {
  return XUtility::GetShort(Read(sizeof(int16_t)), true);
}

int32_t IXReadStream::ReadInt() {
  return XUtility::GetInt(Read(sizeof(int32_t)), true);
}

int64_t IXReadStream::ReadLong() {
  return XUtility::GetLong(Read(sizeof(int64_t)), true);
}

std::string IXReadStream::Read(int count) {
  std::string bytes;
  ReadBytes(bytes, count);
  return bytes;
}

void IXReadStream::CopyOut(std::string_view bytes, size_t& position, std::string& buffer,
                           int count) {
  const std::string_view unread = bytes.substr(position);
  const auto wanted = static_cast<size_t>(count);
  // A negative count, such as a length of -1 met by `ReadString`, raises here before the position
  // moves.
  if (count < 0 || wanted > unread.size()) {
    throw IOException("cannot read {} bytes: the stream has {} left", count, unread.size());
  }
  // A longer buffer keeps its tail: 3 bytes read into 10 leave the last 7 unchanged.
  if (buffer.size() < wanted) {
    buffer.assign(unread.data(), wanted);
  } else {
    // A message may be filled from itself.
    std::memmove(buffer.data(), unread.data(), wanted);
  }
  position += wanted;
}

}  // namespace gannet
