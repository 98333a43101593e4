/*
 * Converts between UTF-8, UTF-16 and code points. The two NextCodePoint overloads do the decoding
 * and replace what is invalid, and AppendUtf8 does the encoding; the conversions and the length
 * counts are loops over these. A loop needs no checks of its own, because each read moves `at` on
 * by at least one unit.
 */
#include "platform/base/Utf.h"

#include <utf8.h>

#include <iterator>

namespace gannet {
namespace {

bool IsSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDFFF;
}

// Only a guess from the first byte. Stray continuation bytes get 2 as well, and the validity check
// in NextCodePoint then rejects them.
size_t SequenceLength(unsigned char lead) {
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

template <class View>
std::string EncodeUtf8(View text) {
  std::string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    AppendUtf8(result, NextCodePoint(text, at));
  }
  return result;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  // substr stops at the end of the text, so a character that is cut off there comes out short and
  // fails the check.
  const std::string_view sequence = text.substr(at, SequenceLength(lead));
  if (!IsValidUtf8(sequence)) {
    // Only one byte is passed, so the next one is read afresh: E2 82 41 gives two replacement
    // characters and then "A".
    ++at;
    return REPLACEMENT_CHARACTER;
  }
  at += sequence.size();
  return utf8::unchecked::peek_next(sequence.begin());
}

char32_t NextCodePoint(std::u16string_view text, size_t& at) {
  const char32_t unit = text[at++];
  if (!IsSurrogate(unit)) {
    return unit;
  }
  // A high surrogate counts only with a low one after it; otherwise the next unit is left for the
  // next call. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  if (unit < 0xDC00 && at < text.size() && text[at] >= 0xDC00 && IsSurrogate(text[at])) {
    return 0x10000 + ((unit - 0xD800) << 10) + (text[at++] - 0xDC00u);
  }
  return REPLACEMENT_CHARACTER;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  // The unchecked append encodes whatever it gets, so surrogates and values past the Unicode range
  // have to be replaced first.
  const bool valid = codePoint <= 0x10FFFF && !IsSurrogate(codePoint);
  utf8::unchecked::append(valid ? codePoint : REPLACEMENT_CHARACTER, std::back_inserter(text));
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string result;
  // Enough for any input, since no character takes more UTF-16 units than UTF-8 bytes.
  result.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const char32_t codePoint = NextCodePoint(text, at);
    if (Utf16Units(codePoint) == 1) {
      result += static_cast<char16_t>(codePoint);
    } else {
      result += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
      // The low ten bits need no subtraction, as 0x10000 has none of them set. 0x1F600 becomes
      // D83D DE00.
      result += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
  }
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  return EncodeUtf8(text);
}

bool IsValidUtf8(std::string_view text) {
  return utf8::is_valid(text.begin(), text.end());
}

std::string RepairUtf8(std::string_view text) {
  return IsValidUtf8(text) ? std::string(text) : EncodeUtf8(text);
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t at = 0; at < text.size();) {
    units += Utf16Units(NextCodePoint(text, at));
  }
  return units;
}

std::string_view Utf16Prefix(std::string_view text, size_t units) {
  size_t end = 0;
  // `end` follows `at` only after a character has fitted, so the break leaves it before the one
  // that did not. With 2 units, "a" followed by U+1F600 gives just "a", as the pair would make 3.
  for (size_t at = 0, used = 0; at < text.size(); end = at) {
    used += Utf16Units(NextCodePoint(text, at));
    if (used > units) {
      break;
    }
  }
  return text.substr(0, end);
}

std::string DecodeTextFile(std::string_view bytes) {
  const bool bigEndian = bytes.starts_with("\xFE\xFF");
  if (!bigEndian && !bytes.starts_with("\xFF\xFE")) {
    return RepairUtf8(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
  }
  std::u16string units;
  // Starts after the two-byte mark; an odd byte at the end is left out.
  for (size_t at = 2; at + 1 < bytes.size(); at += 2) {
    const auto high = static_cast<unsigned char>(bytes[bigEndian ? at : at + 1]);
    const auto low = static_cast<unsigned char>(bytes[bigEndian ? at + 1 : at]);
    units += static_cast<char16_t>(high << 8 | low);
  }
  return ToUtf8(units);
}

}  // namespace gannet
