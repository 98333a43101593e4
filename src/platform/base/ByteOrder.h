#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Exception.h"

namespace gannet {

// An integer as its bytes.
template <class T>
std::string EncodeInteger(T value, bool bigEndian) {
  std::string bytes(sizeof(T), '\0');
  for (size_t i = 0; i < sizeof(T); ++i) {
    bytes[bigEndian ? sizeof(T) - 1 - i : i] = static_cast<char>(value >> (8 * i));
  }
  return bytes;
}

// The integer at the start of the bytes. Raises when they are too few.
template <class T>
T DecodeInteger(std::string_view bytes, bool bigEndian) {
  if (bytes.size() < sizeof(T)) {
    throw ArgumentException("the buffer has {} bytes, the value needs {}", bytes.size(), sizeof(T));
  }
  uint64_t bits = 0;
  for (size_t i = 0; i < sizeof(T); ++i) {
    bits = bits << 8 | static_cast<uint8_t>(bytes[bigEndian ? i : sizeof(T) - 1 - i]);
  }
  return static_cast<T>(bits);
}

}  // namespace gannet
