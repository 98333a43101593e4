#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 in std::string everywhere. Letter case and white space here are ASCII's.
namespace gannet {

enum class SplitOptions { KeepEmpty, SkipEmpty };

// The pieces are views into the text.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator,
                                    SplitOptions options = SplitOptions::KeepEmpty);

// Lines end at LF, CR or CR LF; a final line end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
  std::string result;
  std::string_view pending;
  for (const auto& text : texts) {
    result.append(pending).append(text);
    pending = separator;
  }
  return result;
}

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
std::string_view Trim(std::string_view text, std::string_view characters = WHITE_SPACE);
std::string_view TrimStart(std::string_view text, std::string_view characters = WHITE_SPACE);
std::string_view TrimEnd(std::string_view text, std::string_view characters = WHITE_SPACE);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Every occurrence, in one pass from the left.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

// `*` stands for any run of characters and `?` for one.
bool MatchesWildcard(std::string_view text, std::string_view pattern);

// The double-quoted Lua literal that reads back as exactly this text.
std::string QuoteForLua(std::string_view text);

}  // namespace gannet
