#include "platform/ui/gui/detail/GuiFonts.h"

#include "platform/base/Utf.h"

namespace gannet {
namespace {

// Glyph n has the u from n times this to one more, so that no rounding reaches a neighbour.
constexpr float GLYPH_STRIDE = 2;
// A face's index has 16 bits, and each batch of new glyphs adds a tab.
constexpr int MAX_FACE_GLYPHS = 60000;
constexpr int MAX_FONT_SIZE = 256;

}  // namespace

bool GuiFonts::Refresh() {
  if (!mFont) {
    mFont = Font::Default();
    mGlyphs.clear();
    // The faces stay where they are, since Dear ImGui points at them between frames.
    for (auto& [size, sized] : mFaces) {
      sized.face.ClearOutputData();
    }
  }
  return mFont != nullptr;
}

ImFont* GuiFonts::Face(int size, std::string_view text) {
  size = Clamp(size, 1, MAX_FONT_SIZE);
  Sized& sized = mFaces[size];
  bool grown = !sized.face.IsLoaded();
  if (grown) {
    Prepare(sized, size);
  }
  for (size_t at = 0; at < text.size();) {
    grown |= Learn(sized, size, NextCodePoint(text, at));
  }
  if (grown) {
    sized.face.BuildLookupTable();
  }
  return &sized.face;
}

void GuiFonts::Prepare(Sized& sized, int size) {
  sized.face.FontSize = static_cast<float>(mFont->LineHeight(size));
  sized.face.ContainerAtlas = ImGui::GetIO().Fonts;
  sized.known.assign(sized.known.size(), false);
  for (const char32_t needed : {U' ', U'.', U'?', REPLACEMENT_CHARACTER}) {
    Learn(sized, size, needed);
  }
}

bool GuiFonts::Learn(Sized& sized, int size, char32_t codePoint) {
  if (codePoint < ' ' || codePoint >= sized.known.size() || sized.known[codePoint] ||
      sized.face.Glyphs.Size >= MAX_FACE_GLYPHS || !mFont) {
    return false;
  }
  sized.known[codePoint] = true;
  const float u = static_cast<float>(mGlyphs.size()) * GLYPH_STRIDE;
  const GlyphMetrics glyph = mFont->Measure(mGlyphs.emplace_back(GlyphKey{codePoint, size}));
  const int baseline = mFont->Ascent(size);
  const Vector2 topLeft(glyph.minX, baseline - glyph.maxY);
  const Vector2 bottomRight = glyph.hasInk ? Vector2(glyph.maxX, baseline - glyph.minY) : topLeft;
  sized.face.AddGlyph(nullptr, static_cast<ImWchar>(codePoint), topLeft.x, topLeft.y, bottomRight.x,
                      bottomRight.y, u, 0, u + 1, 1, static_cast<float>(glyph.advance));
  return true;
}

Vector2 GuiFonts::Locate(ImVec2 coordinates) const {
  const int index = FloorToInt((coordinates.x + 0.5f) / GLYPH_STRIDE);
  const GlyphCorners corners = mFont->RequestGlyph(At(mGlyphs, index));
  const Vector2 within(coordinates.x - static_cast<float>(index) * GLYPH_STRIDE, coordinates.y);
  return corners.topLeft + (corners.bottomRight - corners.topLeft) * within;
}

}  // namespace gannet
