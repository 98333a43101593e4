/*
 * Runs the layout, keeps its result and derives quads and caret positions from it on demand.
 * Populate stores its input to recognise a repeated call, and the preferred sizes go through it
 * with altered settings, so measuring replaces the layout that Vertices and Characters read.
 * Characters are cached until the next real Populate, while quads are built at each call.
 */
#include "platform/ui/text/TextGenerator.h"

#include "platform/base/Scope.h"

namespace gannet {
namespace {

struct GeneratedQuads : std::vector<UIVertex> {};

void AddQuad(std::vector<UIVertex>& vertices, Font& font, const TextLayout::Line& line,
             const TextLayout::Item& item) {
  const GlyphMetrics& box = item.metrics;
  // An item without ink still adds four vertices, which keeps the count at four for each item that
  // gives a quad.
  const GlyphCorners uv = box.hasInk ? font.RequestGlyph(item.glyph) : font.BlankCorners();
  const Vector2 pen(line.left + item.x, line.top - line.ascent);
  vertices.push_back(MakeUIVertex(pen + Vector2(box.minX, box.maxY), item.color, uv.topLeft));
  vertices.push_back(MakeUIVertex(pen + Vector2(box.maxX, box.maxY), item.color, uv.topRight));
  vertices.push_back(MakeUIVertex(pen + Vector2(box.maxX, box.minY), item.color, uv.bottomRight));
  vertices.push_back(MakeUIVertex(pen + Vector2(box.minX, box.minY), item.color, uv.bottomLeft));
}

}  // namespace

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  if (settings.font && settings == mSettings && text == mText) {
    return;
  }
  mText = text;
  mSettings = settings;
  mLines.clear();
  mCharacters.clear();
  if (!settings.font) {
    mLayout.Clear();
    return;
  }
  mLayout.Run(mText, mSettings);
  for (const TextLayout::Line& line : mLayout.VisibleLines()) {
    mLines.push_back({line.startCharIndex, line.top, line.height});
  }
}

float TextGenerator::GetPreferredWidth(std::string_view text, TextGenerationSettings settings) {
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  // The call in the condition lays the text out, so it has to come before the extent is read.
  return GetPreferredHeight(text, settings) > 0 ? mLayout.Extent().x : 0;
}

float TextGenerator::GetPreferredHeight(std::string_view text, TextGenerationSettings settings) {
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  // A preferred size has no box to fit into, so best fit is measured at its largest allowed size.
  if (settings.resizeTextForBestFit) {
    settings.resizeTextForBestFit = false;
    settings.fontSize = settings.resizeTextMaxSize;
  }
  Populate(text, settings);
  return mLayout.Extent().y;
}

const std::vector<UIVertex>& TextGenerator::Vertices() const {
  std::vector<UIVertex>& vertices = Immortal<GeneratedQuads>();
  vertices.clear();
  Font* font = mSettings.font.Get();
  if (!font) {
    return vertices;
  }
  RequestGlyphs(*font);
  for (const TextLayout::Line& line : mLayout.VisibleLines()) {
    for (const TextLayout::Item& item :
         mLayout.Items().subspan(line.begin, line.end - line.begin)) {
      if (item.givesQuad) {
        AddQuad(vertices, *font, line, item);
      }
    }
  }
  return vertices;
}

// The atlas may grow for any glyph, which changes the texture coordinates of all the others, so
// none is read before the last glyph is in.
void TextGenerator::RequestGlyphs(Font& font) const {
  const auto lines = mLayout.VisibleLines();
  // Items are in text order, so the end of the last visible line bounds the glyphs needed; those
  // of cut-off lines are not requested.
  for (const TextLayout::Item& item : mLayout.Items().first(lines.empty() ? 0 : lines.back().end)) {
    if (item.metrics.hasInk) {
      font.RequestGlyph(item.glyph);
    }
  }
}

const std::vector<TextCharInfo>& TextGenerator::Characters() {
  if (!mCharacters.empty() || mLines.empty()) {
    return mCharacters;
  }
  Vector2 pen(0, 0);
  for (const TextLayout::Line& line : mLayout.VisibleLines()) {
    // Units between the last item and this line, such as tags, take the pen at the end of the line
    // before.
    mCharacters.resize(line.startCharIndex, {pen, 0});
    pen = {line.left, line.top};
    for (const TextLayout::Item& item :
         mLayout.Items().subspan(line.begin, line.end - line.begin)) {
      const auto advance = static_cast<float>(item.metrics.advance);
      // Fills the gap that tags leave: in "a<b>b" with rich text the second letter has index 4, so
      // entries 1 to 3 get the pen after the first letter and no width.
      mCharacters.resize(item.charIndex, {pen, 0});
      mCharacters.push_back({pen, advance});
      pen.x += advance;
    }
  }
  mCharacters.resize(CharacterCountVisible() + 1, {pen, 0});
  return mCharacters;
}

}  // namespace gannet
