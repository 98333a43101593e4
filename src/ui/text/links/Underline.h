#pragma once

#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/ui/graphics/UIVertex.h"

namespace gannet {

class Camera;
class Text;
class VertexStream;

constexpr size_t QUAD_VERTICES = 4;

// Adds vertices that come four to a quad.
void AddQuads(VertexStream& mesh, std::span<const UIVertex> vertices);

// So many quads from `first` on, as far as the list has them.
std::span<const UIVertex> QuadRange(std::span<const UIVertex> vertices, int first, int count);

// Whether a screen point lies in one of the rectangles, which are in the text's own space.
bool HitsRectangle(const Text& text, std::span<const Rect> rectangles, Vector2 sp, Camera* camera);

// The underline of one link, cut from the font's dash: a quad and a clickable rectangle for each
// text line that the link covers.
class Underline {
public:
  // `glyphs` are the link's quads as they are in the text's mesh. The text must have a font.
  Underline(const Text& text, std::span<const UIVertex> glyphs, float thickness);

  std::vector<UIVertex> quads;
  std::vector<Rect> rectangles;

private:
  // The strips of one text line, by their first and last vertex.
  struct LineInfo {
    size_t startIndex = 0;
    size_t endIndex = 0;
    float minY = 0;
    float maxY = 0;
  };

  void HangStrips(const Text& text, std::span<const UIVertex> glyphs, float thickness);
  std::vector<LineInfo> FindLines() const;
  void GetVertsMinYandMaxY(size_t startIndex, float& minY, float& maxY) const;
  float MiddleOf(size_t strip) const;
  void AddLine(const LineInfo& line, float clickableHeight);

  std::vector<UIVertex> mStrips;  // one under each glyph
  float mLineTolerance;           // strips this far apart are on different lines
};

}  // namespace gannet
