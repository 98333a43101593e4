/*
 * Reads and writes the pieces of a map file, takes values out of Lua tables and sets up plain
 * scene objects. File data passes through ByteReader::Take, which checks the length with Expect
 * and moves past what it gives. The Lua readers for vectors look up a list with FindSubTable and
 * its numbers with NumberAt, where a missing number counts as 0.
 */
#include "maps/model/Tools.h"

#include "platform/base/Console.h"
#include "platform/base/Utf.h"
#include "platform/scene/Transform.h"
#include "platform/script/LuaHandles.h"

namespace gannet::TMAP {
namespace {

// Keeps four decimals: 1.23456 is stored as 12345 and comes back as 1.2345.
constexpr double DOUBLE_STEPS = 10000;

// Without meta-methods. Empty, and logged, when there is none.
LuaTable FindSubTable(const LuaTable& table, std::string_view name) {
  for (const auto& [key, value] : table.Entries()) {
    if (key.IsText() && key.AsText() == name) {
      return LuaTable(value);
    }
  }
  Console::LogError(fmt::format("未找到成员:{}.{}", Value(table).ToString(), name));
  return nullptr;
}

double NumberAt(const LuaTable& table, const Value& key) {
  const Value number = table.Get(key);
  return number.IsNil() ? 0 : number.AsDouble();
}

}  // namespace

void ByteReader::Expect(size_t count, size_t sizeOfEach) const {
  // Divides instead of multiplying, so a huge count cannot overflow. `sizeOfEach` must not be 0.
  if (count > mRest.size() / sizeOfEach) {
    throw FormatException("the map data ends too early");
  }
}

// The view points into the reader's data and must not outlive it.
std::string_view ByteReader::Take(size_t count) {
  Expect(count, 1);
  const std::string_view taken = mRest.substr(0, count);
  mRest.remove_prefix(count);
  return taken;
}

std::string Tools::GetBytes(double s, bool asc) {
  return GetBytes(Truncate<int64_t>(s * DOUBLE_STEPS), asc);
}

double Tools::GetDouble(std::string_view buf, bool asc) {
  return static_cast<double>(GetLong(buf, asc)) / DOUBLE_STEPS;
}

// The length in front counts bytes, not characters.
std::string Tools::ReadString(ByteReader& reader) {
  return RepairUtf8(Read(reader, ReadShort(reader)));
}

std::string Tools::Read(ByteReader& reader, int count) {
  return std::string(reader.Take(CheckedCount(count, INT32_MAX)));
}

void Tools::Read(ByteReader& reader, std::string& buff, int count) {
  const std::string bytes = Read(reader, count);
  // Overwrites from the start and keeps a longer tail: the bytes xyz turn abcdef into xyzdef,
  // while a shorter `buff` grows.
  buff.replace(0, bytes.size(), bytes);
}

void Tools::Write(std::string_view data, int length, std::string& writer) {
  // The length is checked because substr alone would quietly shorten one that is too long.
  writer += data.substr(0, CheckedCount(length, data.size()));
}

void Tools::Write(std::string_view text, std::string& writer) {
  // The length goes in front as a signed 16-bit number, so 32767 bytes is the most that fits.
  // Nothing has been written yet when this raises.
  if (text.size() > INT16_MAX) {
    throw ArgumentException("a text of {} bytes does not fit a map file", text.size());
  }
  Write(static_cast<int16_t>(text.size()), writer);
  writer += text;
}

bool Tools::ReadV3(const LuaTable& table, std::string_view name, Vector3& ret) {
  const LuaTable list = FindSubTable(table, name);
  if (!list) {
    return false;
  }
  // Two numbers are x and z, and y keeps its old value: {3, 5} with y at 2 gives (3, 2, 5).
  ret = list.Length() == 2 ? Vector3(NumberAt(list, 1), ret.y, NumberAt(list, 2))
                           : Vector3(NumberAt(list, 1), NumberAt(list, 2), NumberAt(list, 3));
  return true;
}

bool Tools::ReadV2(const LuaTable& table, std::string_view name, Vector2& ret) {
  const LuaTable list = FindSubTable(table, name);
  if (!list) {
    return false;
  }
  ret = Vector2(NumberAt(list, 1), NumberAt(list, 2));
  return true;
}

Vector3 Tools::ReadV3(const LuaTable& table, std::string_view name) {
  Vector3 vector;
  ReadV3(table, name, vector);
  return vector;
}

Vector2 Tools::ReadV2(const LuaTable& table, std::string_view name) {
  Vector2 vector;
  ReadV2(table, name, vector);
  return vector;
}

int Tools::ReadInt(const LuaTable& table, std::string_view name) {
  return Truncate(NumberAt(table, name));
}

float Tools::ReadFloat(const LuaTable& table, std::string_view name) {
  return static_cast<float>(NumberAt(table, name));
}

bool Tools::ReadStr(const LuaTable& table, std::string_view name, std::string& str) {
  const std::optional<std::string> text = ReadStr(table, name);
  // Without the entry `str` becomes empty, while the vector readers leave their result alone.
  str = text.value_or("");
  return text.has_value();
}

std::optional<std::string> Tools::ReadStr(const LuaTable& table, std::string_view name) {
  const Value text = table.Get(name);
  return text.IsNil() ? std::nullopt : std::optional(text.ToString());
}

Ref<GameObject> Tools::CreateGemeObject(std::string_view name, Transform* parent) {
  const Ref<GameObject> object = Create<GameObject>(name);
  Identity(object, parent);
  return object;
}

// The local values are reset under the new parent, so the object lies exactly on it, whatever
// place it had before.
Ref<Transform> Tools::Identity(GameObject* go, Transform* parent) {
  if (go == nullptr) {
    return nullptr;
  }
  const Ref<Transform> transform = &go->GetTransform();
  transform->SetParent(parent, false);
  transform->SetLocalPosition({});
  transform->SetLocalRotation({});
  transform->SetLocalScale(Vector3(1));
  return transform;
}

}  // namespace gannet::TMAP
