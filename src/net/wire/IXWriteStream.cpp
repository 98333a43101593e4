/*
 * Turns each value into bytes and passes them to the stream's `Append`; text gets a 16-bit count
 * first, raw bytes get none.
 */
#include "net/wire/IXWriteStream.h"

#include "net/XUtility.h"
#include "platform/base/Exception.h"

namespace gannet {

void IXWriteStream::Write(float value) {
  Append(XUtility::GetBytes(value, true));
}

void IXWriteStream::Write(int16_t value) {
  Append(XUtility::GetBytes(value, true));
}

void IXWriteStream::Write(int64_t value) {
  Append(XUtility::GetBytes(value, true));
}

void IXWriteStream::Write(int32_t value) {
  Append(XUtility::GetBytes(value, true));
}

void IXWriteStream::Write(std::string_view text) {
  // Checked before anything is appended, so a text of 32768 bytes leaves no stray count behind.
  if (text.size() > INT16_MAX) {
    throw ArgumentException("a string of {} bytes is longer than its count can say", text.size());
  }
  // The cast selects the two-byte overload; a bare size_t would not.
  Write(static_cast<int16_t>(text.size()));
  Append(text);
}

void IXWriteStream::Write(std::string_view bytes, int length) {
  Append(bytes.substr(0, CheckedCount(length, bytes.size())));
}

void IXWriteStream::Write(uint8_t value) {
  const char byte = static_cast<char>(value);
  Append({&byte, 1});
}

}  // namespace gannet
