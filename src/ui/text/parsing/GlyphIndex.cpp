/*
 * Reads text through RichTextReader and counts what becomes a glyph. GlyphIndex stores running
 * counts for every byte offset, so later questions are plain look-ups. GlyphSearch instead reduces
 * phrase and text to their visible characters, compares those, and counts the glyphs ahead of the
 * match.
 */
#include "ui/text/parsing/GlyphIndex.h"

#include <cstring>

#include "platform/base/Utf.h"
#include "platform/ui/text/RichText.h"

namespace gannet {
namespace {

using Kind = RichTextToken::Kind;

// What an inline quad looks like to a search.
constexpr char32_t OBJECT_REPLACEMENT = 0xFFFC;

bool IsStyleTag(const RichTextToken& token) {
  return token.kind != Kind::Character && token.kind != Kind::Quad;
}

}  // namespace

GlyphIndex::GlyphIndex(std::string_view text, bool richText) {
  mCounts.reserve(text.size() + 1);
  Counts counts = mCounts.emplace_back();
  RichTextReader reader(text, richText);
  for (RichTextToken token; reader.Next(token);) {
    counts.glyphs += token.GivesQuad() ? 1 : 0;
    counts.characters += IsStyleTag(token) ? 0 : 1;
    // Offsets inside a token already include it. A three-byte character at the start gives the
    // glyph counts 0, 1, 1, 1 for offsets 0 to 3, so StartsGlyph holds at its first byte only.
    while (mCounts.size() <= reader.Position()) {
      mCounts.push_back(counts);
    }
  }
}

// The order of the members matters: Visible reads the first two, and the count needs the finished
// phrase. Tags are gone by then, so the phrase is counted as plain text.
GlyphSearch::GlyphSearch(std::string_view phrase, bool richText, Spaces spaces)
    : mRichText(richText),
      mSpaces(spaces),
      mPhrase(Visible(phrase)),
      mGlyphCount(CountGlyphs(mPhrase, false)) {}

GlyphRange GlyphSearch::FindIn(std::string_view text) const {
  const std::string visible = Visible(text);
  // Unlike `find` it takes linear time whatever the phrase.
  const auto* found = static_cast<const char*>(
      memmem(visible.data(), visible.size(), mPhrase.data(), mPhrase.size()));
  return {found ? CountGlyphs({visible.data(), found}, false) : -1, mGlyphCount};
}

std::string GlyphSearch::Visible(std::string_view text) const {
  std::string visible;
  visible.reserve(text.size());
  RichTextReader reader(text, mRichText);
  for (RichTextToken token; reader.Next(token);) {
    // Ignore keeps only what is drawn, which drops spaces and line feeds; Match drops nothing but
    // style tags.
    if (mSpaces == Spaces::Ignore ? token.GivesQuad() : !IsStyleTag(token)) {
      AppendUtf8(visible, token.kind == Kind::Quad ? OBJECT_REPLACEMENT : token.codePoint);
    }
  }
  return visible;
}

}  // namespace gannet
