#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/text/TextGenerationSettings.h"

namespace gannet {

// Measures a text, breaks it into lines and places them, all without touching the glyph atlas.
// Results are in pixels from the pivot, y up. It is the working part of a TextGenerator.
class TextLayout {
public:
  // A character or an inline quad, with the style that the tags around it give.
  struct Item {
    GlyphKey glyph;
    GlyphMetrics metrics;
    Color32 color;
    int charIndex = 0;      // In UTF-16 units of the raw text.
    float taggedSize = -1;  // In units; negative when it follows the base size.
    float quadAspect = 1;
    float x = 0;  // Of the pen, from the start of the line.
    bool isInlineQuad = false;
    bool givesQuad = false;
  };

  struct Line {
    size_t begin = 0;  // The items [begin, end).
    size_t end = 0;
    int startCharIndex = 0;
    float width = 0;
    float ascent = 0;
    float height = 0;
    float left = 0;
    float top = 0;
  };

  // The settings must name a font.
  void Run(std::string_view text, const TextGenerationSettings& settings);
  void Clear();

  std::span<const Item> Items() const { return mItems; }
  std::span<const Line> VisibleLines() const { return {mLines.data(), mVisibleLines}; }
  int VisibleCharacters() const;
  int BaseSize() const { return mBaseSize; }

  // Of all lines, cut off or not.
  Vector2 Extent() const { return mExtent; }

private:
  void ReadItems(std::string_view text);
  int BestFitSize();
  void Flow(int baseSize);
  void Measure(Item& item) const;
  size_t FindLineEnd(size_t begin) const;
  void AddLine(size_t begin, size_t end);
  void StackLines();
  void CutOffLines();
  void AlignLines();
  float LineLeft(const Line& line) const;
  int PixelSize(float units) const;

  TextGenerationSettings mSettings;
  Vector2 mBox{0, 0};
  std::vector<Item> mItems;
  std::vector<Line> mLines;
  size_t mVisibleLines = 0;
  int mCharactersRead = 0;
  int mBaseSize = 0;
  Vector2 mExtent{0, 0};
};

}  // namespace gannet
