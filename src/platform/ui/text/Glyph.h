#pragma once

namespace gannet {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr bool IsBold(FontStyle style) {
  return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

constexpr bool IsItalic(FontStyle style) {
  return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
  return static_cast<FontStyle>((bold ? 1 : 0) + (italic ? 2 : 0));
}

// Larger sizes are drawn at this one.
inline constexpr int MAX_GLYPH_SIZE = 512;

// Names one picture of one character.
struct GlyphKey {
  char32_t codePoint = 0;
  int size = 1;  // The em in pixels, from 1 to MAX_GLYPH_SIZE.
  FontStyle style = FontStyle::Normal;

  bool operator==(const GlyphKey&) const = default;
};

// A glyph's ink box and advance in whole pixels, from the pen on the baseline, y up. The box is
// never empty, not even for a glyph without ink.
struct GlyphMetrics {
  int minX = 0;
  int minY = 0;
  int maxX = 1;
  int maxY = 1;
  int advance = 0;
  bool hasInk = false;

  int Width() const { return maxX - minX; }
  int Height() const { return maxY - minY; }
};

}  // namespace gannet
