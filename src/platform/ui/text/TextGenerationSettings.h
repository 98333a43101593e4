#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/TextAnchor.h"

namespace gannet {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// Everything but the text that decides a layout. Sizes are in UI units; the generator multiplies
// them by `scaleFactor` and answers in pixels.
struct TextGenerationSettings {
  Ref<Font> font;
  Color color{1, 1, 1, 1};
  int fontSize = 14;  // 0 stands for the font's own size.
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  bool richText = true;
  float scaleFactor = 1;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  bool alignByGeometry = false;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  Vector2 generationExtents{0, 0};
  Vector2 pivot{0.5f, 0.5f};

  bool operator==(const TextGenerationSettings&) const = default;
};

}  // namespace gannet
