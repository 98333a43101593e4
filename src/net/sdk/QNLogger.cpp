/*
 * Turns a list of values into one console line that starts with the time of day, and keeps nothing
 * between calls.
 */
#include "net/sdk/QNLogger.h"

#include <fmt/chrono.h>
#include <chrono>
#include <ctime>
#include "platform/base/Console.h"
#include "platform/base/Text.h"
#include "platform/io/Json.h"

namespace gannet {

namespace {

// Works through nested values recursively. Lists and maps both get square brackets: a list of 1
// and nil gives "[1, null]", and a map from "a" to 2 gives "[a: 2]".
std::string Convert(const Value& value) {
  if (value.IsNil()) {
    return "null";
  }
  if (!value.IsList() && !value.IsMap()) {
    return value.GetKind() == Value::Kind::Struct ? WriteJson(value) : value.ToString();
  }
  std::vector<std::string> items;
  if (value.IsList()) {
    for (const Value& item : value.AsList()) {
      items.push_back(Convert(item));
    }
  } else {
    for (const auto& [key, item] : value.AsMap()) {
      items.push_back(Convert(key) + ": " + Convert(item));
    }
  }
  return "[" + Join(items, ", ") + "]";
}

std::string TimeOfDay() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  // The remainder by 1000 leaves the milliseconds of the current second, padded to three digits,
  // as in "12:05:09_007".
  return fmt::format("{:%H:%M:%S}_{:03}", fmt::localtime(system_clock::to_time_t(now)),
                     duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
}

}  // namespace

void QNLogger::Log(const ValueList& args) {
  std::string line = TimeOfDay() + "_plov_tag_native - ";
  for (size_t i = 0; i < args.size(); ++i) {
    line += (i == 0 ? "" : i == 1 ? ": " : " & ") + Convert(args[i]);
  }
  Console::Log(line);
}

}  // namespace gannet
