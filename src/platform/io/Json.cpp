/*
 * Converts between JSON text and the runtime's values. For parsing, the builder keeps a stack of
 * open lists: a value goes onto the top one, and the end of a container pops its list and adds the
 * finished container to the list below. Writing recursively builds an ordered document, so that
 * entries and fields keep their order, and then dumps it as text.
 */
#include "platform/io/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include "platform/base/Numbers.h"
#include "platform/types/Type.h"

namespace gannet {
namespace {

constexpr size_t MAX_NESTING = 1000;

// Receives the parser's events. Values are made directly, without a document in between.
class ValueBuilder {
public:
  explicit ValueBuilder(std::string_view text) : mText(text) {}

  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(int64_t value) { return Add(value); }
  bool number_unsigned(uint64_t value) {
    // Integers are signed here, so one above INT64_MAX becomes a double and may lose its last
    // digits.
    return value <= INT64_MAX ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  // Keys share the list with the values: {"a":1,"b":2} gathers "a", 1, "b", 2, which end_object
  // takes apart in pairs.
  bool key(std::string& name) { return string(name); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(); }
  bool start_array(size_t) { return Open(); }
  bool end_array() { return Add(Value::OfList(Close())); }

  bool end_object() {
    ValueList keysAndValues = Close();
    ValueMap entries;
    entries.reserve(keysAndValues.size() / 2);
    for (size_t i = 0; i < keysAndValues.size(); i += 2) {
      entries.emplace_back(std::move(keysAndValues[i]), std::move(keysAndValues[i + 1]));
    }
    return Add(Value::OfMap(std::move(entries)));
  }

  bool parse_error(size_t position, const std::string&, const std::exception&) const {
    const std::string_view before = mText.substr(0, position > 0 ? position - 1 : 0);
    throw FormatException("malformed JSON at line {}, column {}",
                          std::ranges::count(before, '\n') + 1, before.size() - before.rfind('\n'));
  }

  // Valid only after a complete parse, when the bottom list holds the root value.
  Value Result() const { return mOpen.front().front(); }

private:
  bool Add(Value value) {
    mOpen.back().push_back(std::move(value));
    return true;
  }

  bool Open() {
    // The bottom list counts too, so 1000 containers may be open and the next one throws.
    if (mOpen.size() > MAX_NESTING) {
      throw FormatException("JSON is nested more than {} deep", MAX_NESTING);
    }
    mOpen.emplace_back();
    return true;
  }

  ValueList Close() {
    ValueList items = std::move(mOpen.back());
    mOpen.pop_back();
    return items;
  }

  std::string_view mText;
  // Starts with one empty list, which receives the root.
  std::vector<ValueList> mOpen{1};
};

nlohmann::ordered_json ToDocument(const Value& value) {
  CheckStackDepth();
  // Nil is asked for first, so a value that counts as nil is written as null whatever its kind.
  switch (value.IsNil() ? Value::Kind::Nil : value.GetKind()) {
    case Value::Kind::Nil:
      return nullptr;
    case Value::Kind::Bool:
      return value.AsBool();
    case Value::Kind::Integer:
      return value.AsInteger();
    case Value::Kind::Float:
      // By way of its shortest text, or 0.1f would be written with seventeen digits.
      return TryParseDouble(fmt::format("{}", value.AsFloat())).value_or(value.AsDouble());
    case Value::Kind::Double:
      return value.AsDouble();
    case Value::Kind::View:
      return ToDocument(value.ConvertTo(value.GetDataType()));
    case Value::Kind::List: {
      auto array = nlohmann::ordered_json::array();
      for (const Value& item : value.AsList()) {
        array.push_back(ToDocument(item));
      }
      return array;
    }
    case Value::Kind::Map: {
      nlohmann::ordered_json::object_t object;
      for (const auto& [key, item] : value.AsMap()) {
        // JSON keys are text, so the integer key 1 is written as "1".
        object.emplace_back(key.ToString(), ToDocument(item));
      }
      return object;
    }
    case Value::Kind::Struct: {
      nlohmann::ordered_json::object_t object;
      for (const Member& member : value.GetDataType().members) {
        if (member.IsField()) {
          object.emplace_back(member.name, ToDocument(member.Get(value)));
        }
      }
      return object;
    }
    default:
      return value.ToString();
  }
}

}  // namespace

Value ParseJson(std::string_view text) {
  ValueBuilder builder(text);
  // The result needs no check, because parse_error throws instead of returning.
  nlohmann::json::sax_parse(text, &builder);
  return builder.Result();
}

std::string WriteJson(const Value& value, int indent) {
  // An indent of -1 or less puts everything on one line, while 0 still breaks lines. Invalid UTF-8
  // is written as the replacement character, where the library would throw by default.
  return ToDocument(value).dump(std::max(indent, -1), ' ', false,
                                nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace gannet
