#pragma once

#include <optional>

#include "net/XUtility.h"
#include "platform/base/Math.h"
#include "platform/types/Object.h"

namespace gannet {

class GameObject;
class LuaTable;
class Transform;

namespace TMAP {

// Hands out bytes from the front. They must outlive it. Asking for more than is left raises.
class ByteReader {
public:
  explicit ByteReader(std::string_view bytes) : mRest(bytes) {}

  bool AtEnd() const { return mRest.empty(); }
  void Expect(size_t count, size_t sizeOfEach) const;
  std::string_view Take(size_t count);

private:
  std::string_view mRest;
};

// The value encodings of the map file, and small helpers for map tools. Streams are little-endian.
// A float is an int of hundredths and a double a long of ten-thousandths, cut toward zero.
class Tools : XUtility {
public:
  using XUtility::GetBytes;
  using XUtility::GetFloat;
  using XUtility::GetInt;
  using XUtility::GetLong;
  using XUtility::GetShort;
  static std::string GetBytes(double s, bool asc);
  static double GetDouble(std::string_view buf, bool asc);

  static int32_t ReadInt(ByteReader& reader) { return GetInt(reader.Take(4), false); }
  static int64_t ReadLong(ByteReader& reader) { return GetLong(reader.Take(8), false); }
  static int16_t ReadShort(ByteReader& reader) { return GetShort(reader.Take(2), false); }
  static int8_t ReadChar(ByteReader& reader) { return static_cast<int8_t>(reader.Take(1)[0]); }
  static uint32_t ReadUint(ByteReader& reader) { return static_cast<uint32_t>(ReadInt(reader)); }
  static uint64_t ReadUlong(ByteReader& reader) { return static_cast<uint64_t>(ReadLong(reader)); }
  static uint16_t ReadUshort(ByteReader& reader) {
    return static_cast<uint16_t>(ReadShort(reader));
  }
  static uint8_t ReadByte(ByteReader& reader) { return static_cast<uint8_t>(ReadChar(reader)); }
  static bool ReadBool(ByteReader& reader) { return ReadChar(reader) != 0; }
  static float ReadFloat(ByteReader& reader) { return GetFloat(reader.Take(4), false); }
  static double ReadDouble(ByteReader& reader) { return GetDouble(reader.Take(8), false); }
  static std::string ReadString(ByteReader& reader);
  static std::string Read(ByteReader& reader, int count);

  // Into the front of the buffer, which grows when it is too short.
  static void Read(ByteReader& reader, std::string& buff, int count);

  // Integers of any size, and booleans as one byte.
  template <std::integral T>
  static void Write(T value, std::string& writer) {
    writer.append(GetBytes(static_cast<int64_t>(value), false), 0, sizeof(T));
  }
  static void Write(float value, std::string& writer) { writer += GetBytes(value, false); }
  static void Write(std::string_view data, int length, std::string& writer);

  // Raises for more than 32767 bytes.
  static void Write(std::string_view text, std::string& writer);

  // A vector is a list of numbers, where {x, z} will do for three. A missing one is logged.
  static bool ReadV3(const LuaTable& table, std::string_view name, Vector3& ret);
  static bool ReadV2(const LuaTable& table, std::string_view name, Vector2& ret);
  static Vector3 ReadV3(const LuaTable& table, std::string_view name);
  static Vector2 ReadV2(const LuaTable& table, std::string_view name);
  static int ReadInt(const LuaTable& table, std::string_view name);
  static float ReadFloat(const LuaTable& table, std::string_view name);
  static bool ReadStr(const LuaTable& table, std::string_view name, std::string& str);
  static std::optional<std::string> ReadStr(const LuaTable& table, std::string_view name);

  // Both put the object under the parent, with no local position, rotation or scale of its own.
  static Ref<GameObject> CreateGemeObject(std::string_view name, Transform* parent);
  static Ref<Transform> Identity(GameObject* go, Transform* parent);
};

}  // namespace TMAP
}  // namespace gannet
