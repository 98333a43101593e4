#pragma once

#include "ui/text/markup/MarkupText.h"

namespace gannet {

class EmojiScan;
class GlyphIndex;

// A markup text whose images are the configured emoji, each over one transparent placeholder.
class EmojiText : public MarkupText {
public:
  // No emoji is looked for beyond so many characters.
  static constexpr int MAX_CHARACTERS = 1000;

  // Whether the next text gets size tags, and of which size.
  bool changeStringSize = false;
  int setStringSize;

  void SetChangeStringSize(bool isChange, int size);

  // Replaces the emoji by placeholders, and records them by their character indices.
  std::string GenerateNewByte(std::string_view oldByte);

protected:
  explicit EmojiText(int stringSize) : setStringSize(stringSize) {}

  // In place of the images so far. `glyphs` is the index of the scan's text.
  void CreateEmojiImages(const EmojiScan& scan, const GlyphIndex& glyphs);

  // The glyph index and the sprite name of each emoji.
  std::vector<int> changeIndex;
  std::vector<std::string> changeImgs;

private:
  void TakeOutPlaceholders(std::vector<UIVertex>& glyphs) override;
};

}  // namespace gannet
