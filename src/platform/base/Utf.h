#pragma once

#include <string>
#include <string_view>

// Conversions never fail: each invalid byte or lone surrogate reads as one U+FFFD.
namespace gannet {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Reads the code point at `at`, which must be inside the text, and moves `at` past it.
char32_t NextCodePoint(std::string_view text, size_t& at);
char32_t NextCodePoint(std::u16string_view text, size_t& at);

void AppendUtf8(std::string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

bool IsValidUtf8(std::string_view text);
std::string RepairUtf8(std::string_view text);

constexpr size_t Utf16Units(char32_t codePoint) {
  return codePoint > 0xFFFF ? 2 : 1;
}

// The length in UTF-16 units, in which the UI counts characters.
size_t Utf16Length(std::string_view text);

// The longest start of the text that has at most so many UTF-16 units and cuts no character.
std::string_view Utf16Prefix(std::string_view text, size_t units);

// The text of a file: UTF-8, unless a byte-order mark says UTF-16. The mark is dropped.
std::string DecodeTextFile(std::string_view bytes);

}  // namespace gannet
