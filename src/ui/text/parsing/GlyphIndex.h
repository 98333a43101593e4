#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gannet {

struct GlyphRange {
  int start = -1;
  int count = 0;
};

// Says which of the text generator's quads belongs to a place in a text. Places are byte offsets,
// and one beyond the text means its end. Markup is measured on the finished text with this, so no
// tag, however it is nested or broken, can make the parser and the generator disagree.
class GlyphIndex {
public:
  GlyphIndex(std::string_view text, bool richText);

  int GlyphsBefore(size_t offset) const { return CountsAt(offset).glyphs; }

  // With spaces and line feeds, but without tags.
  int CharactersBefore(size_t offset) const { return CountsAt(offset).characters; }

  // False for a place inside a tag.
  bool StartsGlyph(size_t offset) const { return GlyphsBefore(offset + 1) > GlyphsBefore(offset); }

  GlyphRange Between(size_t begin, size_t end) const {
    return {GlyphsBefore(begin), GlyphsBefore(end) - GlyphsBefore(begin)};
  }

private:
  struct Counts {
    int glyphs = 0;
    int characters = 0;
  };

  const Counts& CountsAt(size_t offset) const {
    return offset < mCounts.size() ? mCounts[offset] : mCounts.back();
  }

  std::vector<Counts> mCounts;
};

// Looks for a phrase in texts as a reader sees them: tags count on neither side.
class GlyphSearch {
public:
  enum class Spaces { Match, Ignore };

  GlyphSearch(std::string_view phrase, bool richText, Spaces spaces);

  // The first occurrence. Its start is -1 when there is none.
  GlyphRange FindIn(std::string_view text) const;

private:
  std::string Visible(std::string_view text) const;

  bool mRichText;
  Spaces mSpaces;
  std::string mPhrase;
  int mGlyphCount;
};

}  // namespace gannet
