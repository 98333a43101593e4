/*
 * Turns a text into styled items, the items into lines, and the lines into positions around the
 * pivot. Run reads the items once, and Flow can then measure and break them again for each size
 * that best fit tries. Flow stacks lines downwards from a top of 0; CutOffLines relies on those
 * tops, so it comes before AlignLines moves the visible lines to their final place. Extents and
 * box are both in pixels, after the scale factor.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/text/RichText.h"

namespace gannet {
namespace {

using Kind = RichTextToken::Kind;

// What follows is cut off, which bounds the memory that one text can ask for.
constexpr size_t MAX_ITEMS = 1 << 17;
constexpr float MAX_QUAD_SIDE = 8192;

// A box that was sized from a preferred size went to units and back, and must still fit.
constexpr float FIT_TOLERANCE = 0.05f;

// The styles that the tags read so far have opened. A closing tag without a partner does nothing.
class StyleStacks {
public:
  explicit StyleStacks(const TextGenerationSettings& settings)
      : mBaseColor(ToColor32(settings.color)), mBaseStyle(settings.fontStyle) {}

  void Apply(const RichTextToken& tag) {
    switch (tag.kind) {
      case Kind::BeginColor:
        mColors.push_back(tag.color);
        // The text's own alpha still fades tagged characters: 128 in the tag and 128 in the text
        // give 64.
        mColors.back().a = static_cast<uint8_t>(tag.color.a * mBaseColor.a / 255);
        break;
      case Kind::EndColor:
        Pop(mColors);
        break;
      case Kind::BeginSize:
        mSizes.push_back(tag.size);
        break;
      case Kind::EndSize:
        Pop(mSizes);
        break;
      case Kind::BeginBold:
      case Kind::EndBold:
        // A count lets bold tags nest. Stopping at 0 keeps a stray closing tag from cancelling a
        // later opening one.
        mBold = std::max(mBold + (tag.kind == Kind::BeginBold ? 1 : -1), 0);
        break;
      default:
        // Any kind not named above is taken for an italic tag, so characters and quads must not be
        // passed in.
        mItalic = std::max(mItalic + (tag.kind == Kind::BeginItalic ? 1 : -1), 0);
    }
  }

  Color32 CurrentColor() const { return mColors.empty() ? mBaseColor : mColors.back(); }
  float CurrentSize() const { return mSizes.empty() ? -1 : mSizes.back(); }
  FontStyle CurrentStyle() const {
    return MakeFontStyle(mBold > 0 || IsBold(mBaseStyle), mItalic > 0 || IsItalic(mBaseStyle));
  }

private:
  template <class T>
  static void Pop(std::vector<T>& stack) {
    if (!stack.empty()) {
      stack.pop_back();
    }
  }

  Color32 mBaseColor;
  FontStyle mBaseStyle;
  std::vector<Color32> mColors;
  std::vector<float> mSizes;
  int mBold = 0;
  int mItalic = 0;
};

// Ideographs, kana, hangul, their punctuation and pictographs: scripts written without spaces.
bool StandsAlone(const TextLayout::Item& item) {
  // Inline quads have code point 0, so they are recognised by their flag and not by a range.
  const char32_t c = item.glyph.codePoint;
  return item.isInlineQuad || (c >= 0x2E80 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x1F000 && c <= 0x3FFFF);
}

bool CanBreakBetween(const TextLayout::Item& before, const TextLayout::Item& after) {
  // The break comes after a space, not before it, so the space stays on the earlier line.
  return before.glyph.codePoint == ' ' || StandsAlone(before) || StandsAlone(after);
}

int QuadSide(float pixels) {
  // fmax returns the other operand for a NaN, so even then the cast gets a number in range, here
  // 1.
  return static_cast<int>(std::fmin(std::fmax(pixels + 0.5f, 1.0f), MAX_QUAD_SIDE));
}

float FiniteOr(float value, float fallback) {
  return std::isfinite(value) ? value : fallback;
}

}  // namespace

void TextLayout::Run(std::string_view text, const TextGenerationSettings& settings) {
  mSettings = settings;
  // Written as a negation so that a NaN is replaced too.
  if (!(settings.scaleFactor > 0) || std::isinf(settings.scaleFactor)) {
    mSettings.scaleFactor = 1;
  }
  mSettings.lineSpacing = FiniteOr(settings.lineSpacing, 1);
  mBox = {FiniteOr(settings.generationExtents.x * mSettings.scaleFactor, 0),
          FiniteOr(settings.generationExtents.y * mSettings.scaleFactor, 0)};

  ReadItems(text);
  const int fontSize = settings.fontSize > 0 ? settings.fontSize : settings.font->FontSize();
  // Best fit may have tried a size that was too large last, so the lines are made again at the
  // size it chose.
  Flow(settings.resizeTextForBestFit ? BestFitSize() : PixelSize(static_cast<float>(fontSize)));
  CutOffLines();
  AlignLines();
}

void TextLayout::Clear() {
  mItems.clear();
  mLines.clear();
  mVisibleLines = 0;
  mCharactersRead = 0;
  mBaseSize = 0;
  mExtent = {0, 0};
}

int TextLayout::VisibleCharacters() const {
  return mVisibleLines < mLines.size() ? mLines[mVisibleLines].startCharIndex : mCharactersRead;
}

void TextLayout::ReadItems(std::string_view text) {
  mItems.clear();
  // No more than one item to a byte, so the list never grows past twice its size.
  mItems.reserve(std::min(text.size(), MAX_ITEMS));
  mCharactersRead = 0;
  StyleStacks styles(mSettings);
  RichTextReader reader(text, mSettings.richText);
  for (RichTextToken token; mItems.size() < MAX_ITEMS && reader.Next(token);) {
    const bool isQuad = token.kind == Kind::Quad;
    if (isQuad || token.kind == Kind::Character) {
      Item& item = mItems.emplace_back();
      item.glyph.codePoint = isQuad ? 0 : token.codePoint;
      item.glyph.style = styles.CurrentStyle();
      item.color = styles.CurrentColor();
      // Tags add to the count without making an item, so an index points into the raw text and can
      // skip numbers.
      item.charIndex = mCharactersRead;
      // A quad's own size wins over the size tags around it.
      item.taggedSize = isQuad && token.size >= 0 ? token.size : styles.CurrentSize();
      item.quadAspect = token.aspect;
      item.isInlineQuad = isQuad;
      item.givesQuad = token.GivesQuad();
    } else {
      styles.Apply(token);
    }
    mCharactersRead += token.utf16Length;
  }
}

// Rounds down, so that dividing by the scale factor and rounding up gives the size in units again.
int TextLayout::PixelSize(float units) const {
  // At a scale of 1.1, 15 units are 16.5 pixels and become 16; 16 / 1.1 is about 14.5, which
  // rounds up to 15. The small addition keeps a product just below a whole number from losing a
  // pixel.
  const float pixels = units * mSettings.scaleFactor + 0.001f;
  return static_cast<int>(std::clamp(pixels, 1.0f, static_cast<float>(MAX_GLYPH_SIZE)));
}

int TextLayout::BestFitSize() {
  int fitting = PixelSize(static_cast<float>(mSettings.resizeTextMinSize));
  int largest = PixelSize(static_cast<float>(mSettings.resizeTextMaxSize));
  while (fitting < largest) {
    // A binary search between the two sizes. Rounding the middle up guarantees progress: from 10
    // and 11 it tries 11, where 10 would repeat for ever. The smallest size is returned untested
    // when nothing larger fits.
    const int size = (fitting + largest + 1) / 2;
    Flow(size);
    if (mExtent.x <= mBox.x + FIT_TOLERANCE && mExtent.y <= mBox.y + FIT_TOLERANCE) {
      fitting = size;
    } else {
      largest = size - 1;
    }
  }
  return fitting;
}

void TextLayout::Flow(int baseSize) {
  mBaseSize = baseSize;
  // Advances depend on the size, so all items are measured before any line is broken.
  for (Item& item : mItems) {
    Measure(item);
  }
  mLines.clear();
  // FindLineEnd returns more than it was given, which ends this loop even in a box of no width.
  for (size_t begin = 0; begin < mItems.size(); begin = mLines.back().end) {
    AddLine(begin, FindLineEnd(begin));
  }
  if (mItems.empty() || mItems.back().glyph.codePoint == '\n') {
    AddLine(mItems.size(), mItems.size());
  }
  StackLines();
}

void TextLayout::Measure(Item& item) const {
  const bool tagged = item.taggedSize >= 0;
  if (!item.isInlineQuad) {
    item.glyph.size = tagged ? PixelSize(item.taggedSize) : mBaseSize;
    item.metrics = mSettings.font->Measure(item.glyph);
    return;
  }
  const float height =
      tagged ? item.taggedSize * mSettings.scaleFactor : static_cast<float>(mBaseSize);
  const int width = QuadSide(height * item.quadAspect);
  // The quad's height reaches the line through its metrics. Its glyph size stays at the base, so a
  // large quad raises the ascent but not the descent.
  item.glyph.size = mBaseSize;
  item.metrics = {.maxX = width, .maxY = QuadSide(height), .advance = width};
}

// Spaces may hang over the edge, and a word wider than the box is cut where it meets the edge.
size_t TextLayout::FindLineEnd(size_t begin) const {
  const bool wraps = mSettings.horizontalOverflow == HorizontalWrapMode::Wrap;
  size_t lastBreak = begin;
  float pen = 0;
  for (size_t i = begin; i < mItems.size(); ++i) {
    const Item& item = mItems[i];
    if (item.glyph.codePoint == '\n') {
      return i + 1;
    }
    pen += static_cast<float>(item.metrics.advance);
    // The first item stays on its line however wide it is. Items without a quad move the pen but
    // cannot cause a break.
    if (!wraps || i == begin || !item.givesQuad || item.metrics.advance == 0) {
      continue;
    }
    if (CanBreakBetween(mItems[i - 1], item)) {
      lastBreak = i;
    }
    // With letters and spaces 20 wide and a box of 100, "aaa bbb" passes the edge at its sixth
    // letter and breaks before the first "b". Six letters without a space break before the sixth.
    if (pen > mBox.x + FIT_TOLERANCE) {
      return lastBreak > begin ? lastBreak : i;
    }
  }
  return mItems.size();
}

void TextLayout::AddLine(size_t begin, size_t end) {
  // An empty line has no item to take a size from, so it gets the base size.
  int largest = begin == end ? mBaseSize : 0;
  int tallestQuad = 0;
  float pen = 0;
  float penAfterLastGlyph = 0;
  for (size_t i = begin; i < end; ++i) {
    Item& item = mItems[i];
    item.x = pen;
    pen += static_cast<float>(item.metrics.advance);
    penAfterLastGlyph = item.givesQuad ? pen : penAfterLastGlyph;
    tallestQuad = std::max(tallestQuad, item.isInlineQuad ? item.metrics.maxY : 0);
    // A line feed sets the height only of a line that holds nothing else.
    if (item.glyph.codePoint != '\n' || i == begin) {
      largest = std::max(largest, item.glyph.size);
    }
  }
  const bool wrapped = end < mItems.size() && mItems[end - 1].glyph.codePoint != '\n';
  const bool spacesHang = mSettings.horizontalOverflow == HorizontalWrapMode::Wrap && pen > mBox.x;
  const int ascent = mSettings.font->Ascent(largest);
  const int descent = mSettings.font->LineHeight(largest) - ascent;

  Line& line = mLines.emplace_back();
  line.begin = begin;
  line.end = end;
  // The first line keeps index 0 even when tags come before its first character. An empty last
  // line starts just after the final line feed.
  if (begin > 0) {
    line.startCharIndex = begin < end ? mItems[begin].charIndex : mItems.back().charIndex + 1;
  }
  // Spaces that hang over the edge are left out, or they would push centred and right-aligned
  // lines to the left.
  line.width = wrapped || spacesHang ? penAfterLastGlyph : pen;
  line.ascent = static_cast<float>(std::max(ascent, tallestQuad));
  line.height = line.ascent + static_cast<float>(descent);
}

void TextLayout::StackLines() {
  mExtent = {0, 0};
  float top = 0;
  for (Line& line : mLines) {
    line.top = top;
    // Tops go down from 0, so height minus top is the distance from the top of the text to the
    // bottom of this line. Two lines of height 20 at spacing 1.5 have tops 0 and -30 and an extent
    // of 50.
    mExtent = {std::max(mExtent.x, line.width), std::max(mExtent.y, line.height - top)};
    top -= std::round(line.height * mSettings.lineSpacing);
  }
}

void TextLayout::CutOffLines() {
  // Everything from the first line that does not fit is cut, even a smaller line further down.
  const auto firstCut = std::ranges::find_if(mLines, [this](const Line& line) {
    return mSettings.verticalOverflow == VerticalWrapMode::Truncate &&
           line.height - line.top > mBox.y + FIT_TOLERANCE;
  });
  mVisibleLines = static_cast<size_t>(firstCut - mLines.begin());
}

void TextLayout::AlignLines() {
  if (mVisibleLines == 0) {
    return;
  }
  const Line& last = mLines[mVisibleLines - 1];
  // Read before the loop below moves the tops. With a box 100 high, a pivot of 0.5 and 40 pixels
  // of text in the middle, the top is 50 - 60 * 0.5 = 20, so the text runs from 20 to -20.
  const float spare = mBox.y - (last.height - last.top);
  const float top =
      std::round(mBox.y * (1 - mSettings.pivot.y) - spare * VerticalShare(mSettings.textAnchor));
  for (Line& line : std::span(mLines).first(mVisibleLines)) {
    line.top += top;
    line.left = std::round(LineLeft(line));
  }
}

float TextLayout::LineLeft(const Line& line) const {
  float start = 0;
  float end = line.width;
  if (mSettings.alignByGeometry) {
    bool first = true;
    for (const Item& item : Items().subspan(line.begin, line.end - line.begin)) {
      if (item.givesQuad) {
        // Aligning by geometry uses the edges of the first and last boxes instead of the pen. Ink
        // from 2 to 38, centred in a box of 100 with a pivot of 0.5, gives a left of 32 - 50 - 2 =
        // -20, so the ink runs from -18 to 18.
        start = first ? item.x + static_cast<float>(item.metrics.minX) : start;
        end = item.x + static_cast<float>(item.metrics.maxX);
        first = false;
      }
    }
  }
  const float spare = mBox.x - (end - start);
  return spare * HorizontalShare(mSettings.textAnchor) - mBox.x * mSettings.pivot.x - start;
}

}  // namespace gannet
