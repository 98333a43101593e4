/*
 * Builds the underline of a run of glyphs and the rectangles in which it can be clicked. The
 * constructor first hangs a strip under each glyph, then groups the strips into text lines by
 * their height, and lastly merges each line into one quad and one rectangle. The steps share
 * mStrips, which holds four vertices a glyph in the mesh's corner order. The free functions cut
 * glyph ranges out of a mesh, append quads and test a screen point.
 */
#include "ui/text/links/Underline.h"

#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/text/Text.h"

namespace gannet {
namespace {

// Where across the dash its column is cut.
constexpr float DASH_COLUMN = 0.3f;

UIVertex AtHeight(UIVertex vertex, float y) {
  vertex.position.y = y;
  return vertex;
}

UIVertex StripCorner(UIVertex vertex, Vector3 position, Vector2 uv) {
  vertex.position = position;
  vertex.uv0 = Vector4(uv, 0, 0);
  return vertex;
}

}  // namespace

void AddQuads(VertexStream& mesh, std::span<const UIVertex> vertices) {
  // Vertices left over after the last whole quad are not added.
  for (; vertices.size() >= QUAD_VERTICES; vertices = vertices.subspan(QUAD_VERTICES)) {
    mesh.AddQuad(vertices.first<QUAD_VERTICES>());
  }
}

std::span<const UIVertex> QuadRange(std::span<const UIVertex> vertices, int first, int count) {
  // A negative start would wrap to a huge offset in the unsigned arithmetic below.
  if (first < 0 || count <= 0) {
    return {};
  }
  // Both ends are clipped to the mesh: of 10 quads, 5 from the eighth on would pass the end when
  // first is 8, so only 2 come back.
  vertices = vertices.subspan(std::min(first * QUAD_VERTICES, vertices.size()));
  return vertices.first(std::min(count * QUAD_VERTICES, vertices.size()));
}

bool HitsRectangle(const Text& text, std::span<const Rect> rectangles, Vector2 sp, Camera* camera) {
  Vector2 point(0);
  RectTransformUtility::ScreenPointToLocalPointInRectangle(text.GetRectTransform(), sp, camera,
                                                           point);
  return std::ranges::any_of(rectangles,
                             [point](const Rect& rect) { return rect.Contains(point); });
}

Underline::Underline(const Text& text, std::span<const UIVertex> glyphs, float thickness)
    : mLineTolerance(static_cast<float>(text.GetFont()->FontSize())) {
  // FindLines reads the first strip without asking, so there must be one.
  if (glyphs.empty()) {
    return;
  }
  HangStrips(text, glyphs, thickness);
  for (const LineInfo& line : FindLines()) {
    // The rectangle starts at the underline's bottom and reaches up over the letters: a font size
    // of 24 and a thickness of 6 make it 30 high.
    AddLine(line, static_cast<float>(text.GetFontSize()) + thickness);
  }
}

void Underline::HangStrips(const Text& text, std::span<const UIVertex> glyphs, float thickness) {
  const GlyphCorners dash = text.GetFont()->RequestGlyph({.codePoint = '-', .size = 0});
  // Left and right corners share one column of the dash, so its ends don't show however wide the
  // strip is drawn.
  const Vector2 top = Lerp(dash.topLeft, dash.topRight, DASH_COLUMN);
  const Vector2 bottom = Lerp(dash.bottomLeft, dash.bottomRight, DASH_COLUMN);
  const Vector3 drop(0, thickness, 0);
  mStrips.reserve(glyphs.size());
  for (; glyphs.size() >= QUAD_VERTICES; glyphs = glyphs.subspan(QUAD_VERTICES)) {
    // Corners 3 and 2 are the glyph's bottom edge, which becomes the strip's top; with a thickness
    // of 5 a glyph ending at 0 gets a strip from 0 to -5.
    const Vector3 left = glyphs[3].position;
    const Vector3 right = glyphs[2].position;
    mStrips.push_back(StripCorner(glyphs[0], left, top));
    mStrips.push_back(StripCorner(glyphs[1], right, top));
    mStrips.push_back(StripCorner(glyphs[2], right - drop, bottom));
    mStrips.push_back(StripCorner(glyphs[3], left - drop, bottom));
  }
}

std::vector<Underline::LineInfo> Underline::FindLines() const {
  const auto lineFrom = [this](size_t strip) {
    LineInfo line{strip, strip + 3};
    GetVertsMinYandMaxY(strip, line.minY, line.maxY);
    return line;
  };
  std::vector<LineInfo> lines{lineFrom(0)};
  float level = MiddleOf(0);
  for (size_t strip = 0; strip < mStrips.size(); strip += QUAD_VERTICES) {
    const float middle = MiddleOf(strip);
    // The level only rises within a line, so a deep glyph doesn't drag it down. With a tolerance
    // of 20, middles of 0 and -3 share a line, while -30 starts another if the lowest bottoms are
    // also more than 20 apart.
    if (std::abs(level - middle) < mLineTolerance) {
      level = std::max(level, middle);
    } else if (const LineInfo next = lineFrom(strip);
               std::abs(lines.back().minY - next.minY) > mLineTolerance) {
      lines.push_back(next);
      level = middle;
    }
    // A strip that fails the second test stays in the current line.
    lines.back().endIndex = strip + 3;
  }
  return lines;
}

// Taking the lowest of the tops too keeps the line even, and below any descender.
void Underline::GetVertsMinYandMaxY(size_t startIndex, float& minY, float& maxY) const {
  minY = mStrips[startIndex + 2].position.y;
  maxY = mStrips[startIndex].position.y;
  float level = MiddleOf(startIndex);
  // Stops at the first strip off the level, so later text lines don't count.
  for (size_t strip = startIndex;
       strip < mStrips.size() && std::abs(level - MiddleOf(strip)) < mLineTolerance;
       strip += QUAD_VERTICES) {
    minY = std::min(minY, mStrips[strip + 2].position.y);
    maxY = std::min(maxY, mStrips[strip].position.y);
    level = std::max(level, MiddleOf(strip));
  }
}

float Underline::MiddleOf(size_t strip) const {
  return (mStrips[strip].position.y + mStrips[strip + 2].position.y) / 2;
}

void Underline::AddLine(const LineInfo& line, float clickableHeight) {
  const UIVertex bottomLeft = AtHeight(mStrips[line.startIndex + 3], line.minY);
  // The end index is the last strip's bottom left corner, so one less is its bottom right and two
  // less its top right: for three strips 11, 10 and 9.
  const UIVertex bottomRight = AtHeight(mStrips[line.endIndex - 1], line.minY);
  quads.insert(quads.end(),
               {AtHeight(mStrips[line.startIndex], line.maxY),
                AtHeight(mStrips[line.endIndex - 2], line.maxY), bottomRight, bottomLeft});
  rectangles.push_back({bottomLeft.position.x, line.minY,
                        bottomRight.position.x - bottomLeft.position.x, clickableHeight});
}

}  // namespace gannet
