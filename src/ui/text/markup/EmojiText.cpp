/*
 * Swaps emoji for placeholders and keeps an index and a sprite name for each in two parallel
 * lists. CreateEmojiImages makes the child images; at each mesh build TakeOutPlaceholders measures
 * their room and hides the placeholders.
 */
#include "ui/text/markup/EmojiText.h"

#include "platform/ui/graphics/Image.h"
#include "ui/text/links/Underline.h"
#include "ui/text/parsing/EmojiScan.h"
#include "ui/text/parsing/GlyphIndex.h"

namespace gannet {

void EmojiText::SetChangeStringSize(bool isChange, int size) {
  changeStringSize = isChange;
  setStringSize = size;
}

std::string EmojiText::GenerateNewByte(std::string_view oldByte) {
  const EmojiScan scan(oldByte, MAX_CHARACTERS);
  changeIndex.clear();
  changeImgs.clear();
  for (const EmojiScan::Emoji& emoji : scan.emoji) {
    changeIndex.push_back(emoji.character);
    changeImgs.push_back(emoji.spriteName);
  }
  return scan.text;
}

void EmojiText::CreateEmojiImages(const EmojiScan& scan, const GlyphIndex& glyphs) {
  DestroyImages();
  changeIndex.clear();
  changeImgs.clear();
  for (const EmojiScan::Emoji& emoji : scan.emoji) {
    // The limit counts characters, while the index kept counts glyphs, which is what the mesh is
    // addressed by.
    if (glyphs.StartsGlyph(emoji.offset) &&
        glyphs.CharactersBefore(emoji.offset) < MAX_CHARACTERS) {
      changeIndex.push_back(glyphs.GlyphsBefore(emoji.offset));
      changeImgs.push_back(emoji.spriteName);
      CreateImage(changeIndex.back(), emoji.spriteName);
    }
  }
}

void EmojiText::TakeOutPlaceholders(std::vector<UIVertex>& glyphs) {
  for (const int index : changeIndex) {
    if (const auto quad = QuadRange(glyphs, index, 1); !quad.empty()) {
      MeasureImage(index, quad);
      // Only the alpha goes to 0. The quads stay in the list, so the indices of later glyphs still
      // hold.
      for (UIVertex& vertex : std::span(glyphs).subspan(index * QUAD_VERTICES, QUAD_VERTICES)) {
        vertex.color = {255, 255, 255, 0};
      }
    }
  }
}

}  // namespace gannet
