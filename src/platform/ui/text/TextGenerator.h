#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/graphics/UIVertex.h"
#include "platform/ui/text/TextLayout.h"

namespace gannet {

struct TextLineInfo {
  int startCharIdx = 0;  // In UTF-16 units of the raw text.
  float topY = 0;
  float height = 0;
};

struct TextCharInfo {
  Vector2 cursorPos{0, 0};  // The pen before the character, at the top of its line.
  float charWidth = 0;
};

// Turns a text into glyph quads. All results are in pixels from the pivot, y up, and describe the
// last Populate. Only Vertices() rasterises, so trying many sizes is cheap. Each Text owns one, and
// keeps the layout but not the quads: the mesh holds those.
class TextGenerator {
public:
  // Lays the text out, unless text and settings are those of the last call. Without a font the
  // result is empty.
  void Populate(std::string_view text, const TextGenerationSettings& settings);

  // Populate with the room to spare that each question needs, and answer in pixels.
  float GetPreferredWidth(std::string_view text, TextGenerationSettings settings);
  float GetPreferredHeight(std::string_view text, TextGenerationSettings settings);

  // Four to a glyph, in text order: top-left, top-right, bottom-right, bottom-left of its ink box.
  // CountGlyphs says which characters have one; lines that were cut off have none. They are made
  // anew at each call, in memory that all generators share: valid until any generator's next call.
  const std::vector<UIVertex>& Vertices() const;

  // In UTF-16 units of the raw text, tags included: the text's length when all of it fits.
  int CharacterCountVisible() const { return mLayout.VisibleCharacters(); }

  // The lines that were not cut off. An empty text has one, and so has the room after a final line
  // feed.
  const std::vector<TextLineInfo>& Lines() const { return mLines; }
  int LineCount() const { return static_cast<int>(mLines.size()); }

  // One entry for each visible UTF-16 unit, and one more for the caret after the last. Tags and the
  // second half of a surrogate pair have no width. Empty when no line fits.
  const std::vector<TextCharInfo>& Characters();

  // The size in pixels that the text was laid out at, chosen by best fit or not.
  int FontSizeUsedForBestFit() const { return mLayout.BaseSize(); }

private:
  void RequestGlyphs(Font& font) const;

  std::string mText;
  TextGenerationSettings mSettings;
  TextLayout mLayout;
  std::vector<TextLineInfo> mLines;
  std::vector<TextCharInfo> mCharacters;
};

}  // namespace gannet
