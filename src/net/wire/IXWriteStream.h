#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gannet {

// Typed writes in the encodings of the server protocol (docs/network.md). A stream supplies only
// the raw write. A value that cannot be encoded raises and writes nothing.
class IXWriteStream {
public:
  virtual ~IXWriteStream() = default;

  void Write(float value);
  void Write(int16_t value);
  void Write(uint16_t value) { Write(static_cast<int16_t>(value)); }
  void Write(int64_t value);
  void Write(uint64_t value) { Write(static_cast<int64_t>(value)); }
  void Write(int32_t value);
  void Write(uint32_t value) { Write(static_cast<int32_t>(value)); }
  // With its 16-bit byte count.
  void Write(std::string_view text);
  void Write(const char* text) { Write(std::string_view(text)); }
  // The first `length` bytes, with no count.
  void Write(std::string_view bytes, int length);
  void Write(uint8_t value);
  void Write(int8_t value) { Write(static_cast<uint8_t>(value)); }
  void Write(bool value) { Write(static_cast<uint8_t>(value)); }

  virtual std::optional<std::string_view> GetBuffer() const = 0;
  virtual int GetLength() const = 0;

protected:
  virtual void Append(std::string_view bytes) = 0;
};

}  // namespace gannet
