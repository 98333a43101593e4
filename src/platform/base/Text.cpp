/*
 * Splits, trims, compares, matches and quotes text byte by byte, which suits UTF-8 because the
 * bytes looked for are ASCII or whole given strings. Splitting and trimming return views, so the
 * caller's text must outlive them; the other conversions build new strings. Replace is a Split
 * followed by a Join, and so takes its edge cases from them.
 */
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/Utf.h"

namespace gannet {
namespace {

constexpr size_t NONE = std::string_view::npos;

// Plain range checks keep the result free of the locale and leave the bytes of multi-byte
// characters alone.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separator,
                                    SplitOptions options) {
  std::vector<std::string_view> pieces;
  while (true) {
    // An empty separator is never found, so the whole text is one piece. That also makes Replace
    // with an empty `from` return the text unchanged.
    const size_t end = separator.empty() ? NONE : text.find(separator);
    const std::string_view piece = text.substr(0, end);
    if (!piece.empty() || options == SplitOptions::KeepEmpty) {
      pieces.push_back(piece);
    }
    if (end == NONE) {
      return pieces;
    }
    text.remove_prefix(end + separator.size());
  }
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    lines.push_back(text.substr(0, text.find_first_of("\r\n")));
    text.remove_prefix(lines.back().size());
    // The last line may have no line end, and then nothing is left to remove; the minimum keeps
    // remove_prefix within the text. "a\r\nb\n" gives "a" and "b".
    text.remove_prefix(std::min<size_t>(text.starts_with("\r\n") ? 2 : 1, text.size()));
  }
  return lines;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
  // When nothing but trimmed characters is found the result is npos, which the minimum turns into
  // the text's size, leaving an empty view.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  // Here npos + 1 wraps to 0, so a text of trimmed characters alone becomes empty.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view DIGITS = "0123456789abcdef";
  std::string result;
  result.reserve(bytes.size() * 2);
  // The bytes must be unsigned, as a negative char would give a negative index after the shift.
  for (const unsigned char byte : bytes) {
    result += DIGITS[byte >> 4];
    result += DIGITS[byte & 15];
  }
  return result;
}

// Walks both texts and, on a mismatch, goes back to the latest star and lets it take one more
// character. Earlier stars need no second try, since the latest one can take up whatever they
// would have. For "abcbd" and "a*bd" the star first takes nothing, fails at "c", then grows to
// "bc", after which "bd" matches.
bool MatchesWildcard(std::string_view text, std::string_view pattern) {
  size_t at = 0;
  size_t next = 0;
  size_t afterStar = NONE;
  size_t starEnd = 0;
  while (at < text.size()) {
    const bool more = next < pattern.size();
    if (more && pattern[next] == '*') {
      afterStar = ++next;
      starEnd = at;
    } else if (more && pattern[next] == '?') {
      NextCodePoint(text, at);
      ++next;
    } else if (more && pattern[next] == text[at]) {
      ++at;
      ++next;
    } else if (afterStar != NONE) {
      // Whole code points are skipped, so that a `?` after the star never starts inside a
      // character.
      NextCodePoint(text, starEnd);
      at = starEnd;
      next = afterStar;
    } else {
      return false;
    }
  }
  // The text is used up, so what is left of the pattern may only be stars: "ab" matches "ab**" but
  // not "ab?".
  return TrimStart(pattern.substr(next), "*").empty();
}

std::string QuoteForLua(std::string_view text) {
  std::string result = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      result += {'\\', static_cast<char>(c)};
    } else if (c == '\n') {
      result += "\\n";
    } else if (c == '\r') {
      result += "\\r";
    } else if (c < ' ' || c == 127) {
      // Lua reads up to three digits after the backslash, so all three are written: byte 1 before
      // the character "2" must be \0012, as \12 would read back as a line feed.
      result += fmt::format("\\{:03}", c);
    } else {
      result += static_cast<char>(c);
    }
  }
  return result + '"';
}

}  // namespace gannet
