#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gannet {

// Typed reads in the encodings of the server protocol (docs/network.md). A stream supplies only the
// raw read. Reading past its end raises.
class IXReadStream {
public:
  virtual ~IXReadStream() = default;

  float ReadFloat();
  // A 64-bit integer, converted without scaling.
  double ReadDouble() { return static_cast<double>(ReadLong()); }
  int16_t ReadShort();
  int32_t ReadInt();
  int64_t ReadLong();
  std::string ReadString() { return Read(ReadShort()); }
  uint8_t ReadByte() { return static_cast<uint8_t>(Read(1).front()); }
  int8_t ReadChar() { return static_cast<int8_t>(ReadByte()); }
  bool ReadBool() { return ReadByte() != 0; }
  uint16_t ReadUshort() { return static_cast<uint16_t>(ReadShort()); }
  uint32_t ReadUint() { return static_cast<uint32_t>(ReadInt()); }
  uint64_t ReadUlong() { return static_cast<uint64_t>(ReadLong()); }

  std::string Read(int count);
  // Overwrites the start of the buffer, which grows when it is too short.
  void Read(std::string& buffer, int count) { ReadBytes(buffer, count); }

protected:
  virtual void ReadBytes(std::string& buffer, int count) = 0;

  // The raw read of a stream whose content is `bytes`.
  static void CopyOut(std::string_view bytes, size_t& position, std::string& buffer, int count);
};

}  // namespace gannet
