/*
 * Reads typed values from Lua tables, and reads and writes binary streams. The number, text and
 * vector readers look fields up through RawField, which gives nil for a missing one, and turn that
 * into a default. Stream reads go through the Read that fills a buffer, which raises on a short
 * stream.
 */
#include "world/raft/maptool/Tools.h"

#include <istream>
#include <map>
#include <ostream>

#include "platform/base/Console.h"

namespace gannet::HC {
namespace {

// Kind and text must both match, so the number 1 and the text "1" are different keys. Each lookup
// walks the entries, so its cost grows with the table.
Value RawField(const LuaTable& table, const Value& name) {
  for (const auto& [key, value] : table.Entries()) {
    if (key.GetKind() == name.GetKind() && key.ToString() == name.ToString()) {
      return value;
    }
  }
  return {};
}

double RawNumber(const LuaTable& table, const Value& name) {
  const Value value = RawField(table, name);
  return value.IsNumber() ? value.AsDouble() : 0;
}

LuaTable FindVector(const LuaTable& table, std::string_view name) {
  LuaTable vector = Tools::ReadTable(table, name);
  if (!vector) {
    Console::LogError(fmt::format("未找到成员:{0}.{1}", Value(table).ToString(), name));
  }
  return vector;
}

}  // namespace

int Tools::ReadInt(const LuaTable& table, const Value& name) {
  return Truncate(RawNumber(table, name));
}

float Tools::ReadFloat(const LuaTable& table, const Value& name) {
  constexpr double LARGEST = std::numeric_limits<float>::max();
  // Clamped first, because casting a double outside float's range is undefined in C++; 1e300
  // becomes the largest float.
  return static_cast<float>(Clamp(RawNumber(table, name), -LARGEST, LARGEST));
}

std::string Tools::ReadStr(const LuaTable& table, const Value& name) {
  std::string text;
  ReadStr(table, name, text);
  return text;
}

bool Tools::ReadStr(const LuaTable& table, const Value& name, std::string& str) {
  const Value value = RawField(table, name);
  const bool isPresent = value.IsText() || value.IsNumber();
  // Unlike ReadV3, which leaves its output alone when the field is absent, this empties the text.
  str = isPresent ? value.ToString() : "";
  return isPresent;
}

LuaTable Tools::ReadTable(const LuaTable& table, const Value& name) {
  return RawField(table, name).IsNil() ? LuaTable() : table.GetTable(name);
}

std::vector<LuaTable> Tools::TablesIn(const LuaTable& table) {
  // Lua does not fix the order of a table's entries, so the map sorts them: keys 10, 2 and "x"
  // give the tables of 2 and 10, in that order.
  std::map<int64_t, LuaTable> byKey;
  for (const auto& [key, value] : table.Entries()) {
    if (LuaTable entry = table.GetTable(key); entry && key.IsInteger()) {
      byKey.emplace(key.AsInteger(), std::move(entry));
    }
  }
  std::vector<LuaTable> tables;
  for (auto& [key, entry] : byKey) {
    tables.push_back(std::move(entry));
  }
  return tables;
}

bool Tools::ReadV3(const LuaTable& table, std::string_view name, Vector3& ret) {
  const LuaTable vector = FindVector(table, name);
  if (vector) {
    // With y at 5 beforehand, {3, 8} gives (3, 5, 8), while {3, 8, 1} gives (3, 8, 1). A lone {3}
    // is no pair and gives (3, 0, 0).
    const bool isPair = !RawField(vector, 2).IsNil() && RawField(vector, 3).IsNil();
    ret = {ReadFloat(vector, 1), isPair ? ret.y : ReadFloat(vector, 2),
           ReadFloat(vector, isPair ? 2 : 3)};
  }
  return static_cast<bool>(vector);
}

bool Tools::ReadV2(const LuaTable& table, std::string_view name, Vector2& ret) {
  const LuaTable vector = FindVector(table, name);
  if (vector) {
    ret = {ReadFloat(vector, 1), ReadFloat(vector, 2)};
  }
  return static_cast<bool>(vector);
}

Vector3 Tools::ReadV3(const LuaTable& table, std::string_view name) {
  Vector3 vector(0);
  ReadV3(table, name, vector);
  return vector;
}

Vector2 Tools::ReadV2(const LuaTable& table, std::string_view name) {
  Vector2 vector(0);
  ReadV2(table, name, vector);
  return vector;
}

void Tools::Write(float value, std::ostream& writer) {
  writer << GetBytes(value, false);
}

void Tools::Write(std::string_view value, std::ostream& writer) {
  // The length goes first so that ReadString knows how many bytes to take: "abc" becomes 3, 0 and
  // then its three letters.
  Write(static_cast<uint16_t>(CheckedCount(std::ssize(value), UINT16_MAX)), writer);
  writer << value;
}

void Tools::Write(std::string_view data, size_t length, std::ostream& writer) {
  // Without this check substr would quietly write fewer bytes than asked for.
  if (length > data.size()) {
    throw ArgumentException("cannot write {} of {} bytes", length, data.size());
  }
  writer << data.substr(0, length);
}

std::string Tools::Read(int count, std::istream& reader) {
  std::string bytes;
  Read(bytes, count, reader);
  return bytes;
}

void Tools::Read(std::string& buff, int count, std::istream& reader) {
  // The buffer never shrinks: reading 4 bytes into one of 8 replaces the first 4 and keeps the
  // rest.
  buff.resize(std::max(buff.size(), CheckedCount(count)));
  if (!reader.read(buff.data(), count)) {
    throw IOException("the stream ends after {} of {} bytes", reader.gcount(), count);
  }
}

}  // namespace gannet::HC
