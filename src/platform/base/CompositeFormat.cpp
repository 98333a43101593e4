/*
 * Expands a format in one pass: plain characters are copied, doubled braces become one, and what
 * stands between single braces goes to FormatItem, which splits it into index, width and
 * specifier.
 */
#include "platform/base/CompositeFormat.h"

#include "platform/base/Exception.h"
#include "platform/base/Numbers.h"
#include "platform/base/Scalar.h"
#include "platform/base/Text.h"
#include "platform/base/Utf.h"

namespace gannet {
namespace {

constexpr int MAX_WIDTH = 1000;

// Shortens the text to what precedes the separator and returns what follows. Without a separator
// the text stays whole and the result is empty.
std::string_view CutAfter(std::string_view& text, char separator) {
  const size_t at = std::min(text.find(separator), text.size());
  const std::string_view rest = text.substr(std::min(at + 1, text.size()));
  text = text.substr(0, at);
  return rest;
}

std::string Pad(const std::string& text, int width) {
  // Clamping before taking the absolute value matters for the lowest int, which has no positive
  // counterpart.
  const size_t wanted = std::abs(Clamp(width, -MAX_WIDTH, MAX_WIDTH));
  // The inner minimum keeps the unsigned subtraction from wrapping when the text is already wider
  // than asked.
  const std::string padding(wanted - std::min(wanted, Utf16Length(text)), ' ');
  return width < 0 ? text + padding : padding + text;
}

std::string FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
  // For "2,-8:N1" this takes off "N1", then "-8", and leaves "2".
  const std::string_view specifier = CutAfter(item, ':');
  const std::string_view width = CutAfter(item, ',');
  const int index = ParseInt(item);
  if (!IsDigit(item[0]) || !InRange(arguments, index)) {
    throw FormatException("the format asks for argument {} of {}", item, arguments.size());
  }
  const std::string text = std::visit(
      [&]<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else {
          return FormatNumber(value, specifier);
        }
      },
      arguments[index]);
  return width.empty() ? text : Pad(text, ParseInt(width));
}

}  // namespace

std::string CompositeFormat(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string result;
  for (size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    if (c != '{' && c != '}') {
      // Doubled braces are tested before items, so "{{0}" gives "{0" and then fails on the lone
      // "}".
      result += c;
    } else if (at + 1 < format.size() && format[at + 1] == c) {
      result += format[at++];
    } else if (const size_t end = format.find('}', at); c == '{' && end != std::string_view::npos) {
      result += FormatItem(format.substr(at + 1, end - at - 1), arguments);
      at = end;
    } else {
      throw FormatException("the format \"{}\" has a lone brace", format);
    }
  }
  return result;
}

}  // namespace gannet
