#pragma once

#include <iosfwd>

#include "net/XUtility.h"
#include "platform/base/ByteOrder.h"
#include "platform/base/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/script/LuaHandles.h"

namespace gannet::HC {

// The helpers of the map tool. `GetBytes`, `GetInt`, `GetShort`, `GetLong` and `GetFloat` are those
// of its base.
class Tools : public XUtility {
public:
  // Tables are read without their metatables. A field that is absent, or of another kind, gives
  // zero or nothing.
  static int ReadInt(const LuaTable& table, const Value& name);
  static float ReadFloat(const LuaTable& table, const Value& name);
  static std::string ReadStr(const LuaTable& table, const Value& name);
  static bool ReadStr(const LuaTable& table, const Value& name, std::string& str);
  static LuaTable ReadTable(const LuaTable& table, const Value& name);
  // The tables under integer keys, in the order of those.
  static std::vector<LuaTable> TablesIn(const LuaTable& table);

  // An absent vector is logged. Two numbers for a Vector3 are its x and z.
  static bool ReadV3(const LuaTable& table, std::string_view name, Vector3& ret);
  static bool ReadV2(const LuaTable& table, std::string_view name, Vector2& ret);
  static Vector3 ReadV3(const LuaTable& table, std::string_view name);
  static Vector2 ReadV2(const LuaTable& table, std::string_view name);

  // Streams have the least significant byte first. A float is an int of hundredths, and a text has
  // its length in two bytes before it.
  template <std::integral T>
  static void Write(T value, std::ostream& writer) {
    Write(EncodeInteger(value, false), sizeof(T), writer);
  }
  static void Write(float value, std::ostream& writer);
  static void Write(std::string_view value, std::ostream& writer);
  static void Write(std::string_view data, size_t length, std::ostream& writer);

  // Each raises when the stream ends too soon.
  static float ReadFloat(std::istream& reader) { return GetFloat(Read(4, reader), false); }
  static int16_t ReadShort(std::istream& reader) { return ReadInteger<int16_t>(reader); }
  static int32_t ReadInt(std::istream& reader) { return ReadInteger<int32_t>(reader); }
  static int64_t ReadLong(std::istream& reader) { return ReadInteger<int64_t>(reader); }
  static uint16_t ReadUshort(std::istream& reader) { return ReadInteger<uint16_t>(reader); }
  static uint32_t ReadUint(std::istream& reader) { return ReadInteger<uint32_t>(reader); }
  static uint64_t ReadUlong(std::istream& reader) { return ReadInteger<uint64_t>(reader); }
  static double ReadDouble(std::istream& reader) { return static_cast<double>(ReadLong(reader)); }
  static uint8_t ReadByte(std::istream& reader) { return ReadInteger<uint8_t>(reader); }
  static int8_t ReadChar(std::istream& reader) { return ReadInteger<int8_t>(reader); }
  static bool ReadBool(std::istream& reader) { return ReadByte(reader) != 0; }
  static std::string ReadString(std::istream& reader) { return Read(ReadUshort(reader), reader); }
  static std::string Read(int count, std::istream& reader);
  // Fills the front of the buffer, which grows when it is too small.
  static void Read(std::string& buff, int count, std::istream& reader);

private:
  template <class T>
  static T ReadInteger(std::istream& reader) {
    return DecodeInteger<T>(Read(sizeof(T), reader), false);
  }
};

}  // namespace gannet::HC
