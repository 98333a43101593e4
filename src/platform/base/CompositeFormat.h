#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace gannet {

using FormatArgument = std::variant<std::string, int64_t, float, double>;

// Fills a format that arrives at run time, such as a translation: "{0}", "{1:N3}" or "{2,-8}" take
// an argument, "{{" and "}}" stand for braces. A specifier on a text is ignored. A missing argument
// or a lone brace is a FormatException.
std::string CompositeFormat(std::string_view format, std::span<const FormatArgument> arguments);

}  // namespace gannet
