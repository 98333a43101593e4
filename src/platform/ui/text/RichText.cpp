/*
 * Cuts a text into characters and recognised tags, one token a call. At a '<' the reader tries a
 * tag first; a failed try leaves the position alone, so the '<' is then read as an ordinary
 * character. CountGlyphs runs the same reader, so its count follows the same rules for tags.
 */
#include "platform/ui/text/RichText.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/base/Utf.h"

namespace gannet {
namespace {

using Kind = RichTextToken::Kind;

// Bounds the search for a tag's end, so that a text full of '<' is still read in linear time.
constexpr size_t MAX_TAG_LENGTH = 512;

// Compared whole and with case, so `<B>` and `<b >` stay visible text.
constexpr std::pair<std::string_view, Kind> PLAIN_TAGS[] = {
    {"b", Kind::BeginBold},  {"/b", Kind::EndBold},      {"i", Kind::BeginItalic},
    {"/i", Kind::EndItalic}, {"/color", Kind::EndColor}, {"/size", Kind::EndSize},
};

bool RemovePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) {
    return false;
  }
  text.remove_prefix(prefix.size());
  return true;
}

// A plain decimal number. One too large for a float reads as the largest size anybody can use.
std::optional<float> ParseMeasure(std::string_view text) {
  constexpr float HUGE = 1e6f;
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) {
    return std::nullopt;
  }
  // For a number out of range, from_chars leaves the value as it was but still reports the end of
  // the digits, so this preset remains.
  float value = HUGE;
  const char* end = text.data() + text.size();
  // `1.2.3` passes the character test above, but parsing stops at the second point and the text is
  // refused.
  if (std::from_chars(text.data(), end, value).ptr != end) {
    return std::nullopt;
  }
  return std::fmin(value, HUGE);
}

float QuadAttribute(std::string_view attributes, std::string_view name, float fallback) {
  // The last mention wins. In `quad size=20 width=2/` the name " size=" leads to 20, since a value
  // ends at a space or slash.
  const size_t at = attributes.rfind(name);
  if (at == std::string_view::npos) {
    return fallback;
  }
  const std::string_view rest = attributes.substr(at + name.size());
  return ParseMeasure(rest.substr(0, rest.find_first_of(" /"))).value_or(fallback);
}

bool ParseTag(std::string_view body, RichTextToken& token) {
  for (const auto& [name, kind] : PLAIN_TAGS) {
    if (body == name) {
      token.kind = kind;
      return true;
    }
  }
  if (RemovePrefix(body, "color=")) {
    const std::optional<Color> color = ParseColor(body);
    // The token is written even when the colour turns out invalid. Next then sets the kind again
    // for the plain character.
    token.kind = Kind::BeginColor;
    token.color = ToColor32(color.value_or(Color()));
    return color.has_value();
  }
  if (RemovePrefix(body, "size=")) {
    const std::optional<float> size = ParseMeasure(body);
    token.kind = Kind::BeginSize;
    token.size = size.value_or(0);
    return size.has_value();
  }
  if (body.starts_with("quad ") && body.ends_with('/')) {
    token.kind = Kind::Quad;
    token.size = QuadAttribute(body, " size=", -1);
    token.aspect = QuadAttribute(body, " width=", 1);
    return true;
  }
  return false;
}

}  // namespace

bool RichTextToken::GivesQuad() const {
  return kind == Kind::Quad || (kind == Kind::Character && codePoint != ' ' && codePoint != '\n');
}

bool RichTextReader::Next(RichTextToken& token) {
  if (mPosition >= mText.size()) {
    return false;
  }
  if (mRichText && mText[mPosition] == '<' && ReadTag(token)) {
    return true;
  }
  token.kind = Kind::Character;
  // Also moves mPosition past the character.
  token.codePoint = NextCodePoint(mText, mPosition);
  token.utf16Length = static_cast<int>(Utf16Units(token.codePoint));
  return true;
}

bool RichTextReader::ReadTag(RichTextToken& token) {
  const std::string_view rest = mText.substr(mPosition + 1, MAX_TAG_LENGTH);
  // Another '<' before the '>' ends the try: in `a<b<i>` the first '<' is text and the second
  // opens a tag.
  const size_t end = rest.find_first_of("<>");
  if (end == std::string_view::npos || rest[end] != '>' || !ParseTag(rest.substr(0, end), token)) {
    return false;
  }
  // Two more than `end` covers both brackets: for `<b>` it is 1, and three bytes are consumed.
  token.utf16Length = static_cast<int>(Utf16Length(mText.substr(mPosition, end + 2)));
  mPosition += end + 2;
  return true;
}

int CountGlyphs(std::string_view text, bool richText) {
  RichTextReader reader(text, richText);
  int count = 0;
  for (RichTextToken token; reader.Next(token);) {
    count += token.GivesQuad() ? 1 : 0;
  }
  return count;
}

}  // namespace gannet
