#pragma once

#include <cstddef>
#include <string_view>

#include "platform/base/Color.h"

namespace gannet {

// One step of a text: a character or a recognised tag.
struct RichTextToken {
  enum class Kind {
    Character,
    Quad,
    BeginColor,
    EndColor,
    BeginSize,
    EndSize,
    BeginBold,
    EndBold,
    BeginItalic,
    EndItalic,
  };

  // Whether the text generator makes a quad of it: everything but spaces, line feeds and the tags
  // that only change the style.
  bool GivesQuad() const;

  Kind kind = Kind::Character;
  int utf16Length = 0;
  char32_t codePoint = 0;  // Character.
  Color32 color;           // BeginColor.
  float size = 0;          // BeginSize and Quad; negative for a quad that names none.
  float aspect = 1;        // Quad: width over height.
};

// Cuts a UTF-8 text into tokens. A tag is recognised by its own spelling alone, whether or not it
// has a partner, so any prefix of a text reads as it does inside the whole. Invalid bytes read as
// U+FFFD. The reader borrows the text.
class RichTextReader {
public:
  RichTextReader(std::string_view text, bool richText) : mText(text), mRichText(richText) {}

  // False at the end of the text.
  bool Next(RichTextToken& token);

  // The byte offset of the next token.
  size_t Position() const { return mPosition; }

private:
  bool ReadTag(RichTextToken& token);

  std::string_view mText;
  size_t mPosition = 0;
  bool mRichText;
};

// The number of quads that the text generator makes of `text` when all of it fits. The glyph index
// of a place in a text is the count of the part before it.
int CountGlyphs(std::string_view text, bool richText = true);

}  // namespace gannet
