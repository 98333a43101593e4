#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/base/Math.h"

namespace gannet {

// A tuple, written as "{1,2}" in both export texts.
struct Table {
  std::vector<int> t;
};

// What an entry of an export text can be given.
struct ExportValue : std::variant<std::monostate, bool, int, float, std::string, Vector3, Table,
                                  std::vector<ExportValue>> {
  using variant::variant;
};

// Writes the entries of a battle map's client text (Lua) and server text (Erlang).
class ExportTools {
public:
  static std::string AppendDepthClient(int depth);
  static std::string OffsetString(int depth, std::string_view str);

  // One indented entry, with a comma unless `isEnd`. A tuple has no name; a boolean raises.
  static std::string FormatObjectToClient(int depth, std::string_view name,
                                          const ExportValue& value, bool isEnd);

  // Each appends "name = value".
  static void FormatObjectToClient(std::string& text, std::string_view name,
                                   const std::string& value);
  static void FormatObjectToClient(std::string& text, std::string_view name, bool value);
  static void FormatObjectToClient(std::string& text, std::string_view name, int value);
  static void FormatObjectToClient(std::string& text, std::string_view name, float value);
  static void FormatObjectToClient(std::string& text, std::string_view name, Vector3 value);

  // Only integers and tuples are written, without indentation.
  static std::string FormatObjectToServer(int depth, std::string_view name,
                                          const ExportValue& value, bool isEnd);
  static void FormatObjectToServer(std::string& text, std::string_view name, int value);

  // Whole lines of the client text.
  static void AppendLine(std::string& text, int depth, std::string_view line);
  static void AppendEntry(std::string& text, int depth, std::string_view name,
                          const ExportValue& value, bool isEnd = false);
};

}  // namespace gannet
