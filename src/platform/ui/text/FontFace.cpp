/*
 * Reads glyph outlines from a font in memory through FreeType and turns them into pixel metrics
 * and coverage. Measure caches the box of each styled glyph in ems and multiplies it by the wanted
 * size. Rasterize has to load the outline again, because the face has one glyph slot that each
 * load overwrites, and fits it to the box from Measure, so that the caller's buffer and the
 * drawing agree in size.
 */
#include "platform/ui/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/base/Exception.h"

namespace gannet {
namespace {

constexpr float BOLD_STRENGTH = 1.0f / 28;
constexpr float ITALIC_SLANT = 0.22f;
constexpr float FIXED_ONE = 65536;

// No sound glyph reaches this many ems from its pen; a damaged font must not ask for huge bitmaps.
constexpr float MAX_REACH = 3;

// A glyph's box and advance in ems.
struct Shape {
  enum class Kind { Outline, Blank, Missing };

  Kind kind;
  float minX;
  float minY;
  float maxX;
  float maxY;
  float advance;
};

constexpr Shape MISSING_SHAPE{Shape::Kind::Missing, 0.08f, 0, 0.62f, 0.72f, 0.7f};

constexpr Shape BlankShape(float advance) {
  return {Shape::Kind::Blank, 0, 0, advance, 0.5f, advance};
}

// The advance in ems of the characters that are invisible whether or not a font has them.
std::optional<float> InvisibleAdvance(char32_t c) {
  // U+3000 is the full-width space of Chinese and Japanese text, hence a whole em.
  if (c == '\t' || c == 0x3000) {
    return 1;
  }
  if (c == ' ' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A)) {
    return 0.28f;
  }
  const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
  // Zero-width characters, direction marks, variation selectors and the byte order mark take no
  // room.
  const bool format = (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
  return control || format ? std::optional(0.0f) : std::nullopt;
}

void DrawHollowBox(const GlyphMetrics& box, int stroke, std::span<uint8_t> pixels) {
  for (int y = 0; y < box.Height(); ++y) {
    for (int x = 0; x < box.Width(); ++x) {
      // The smallest of the four distances to an edge decides: with a stroke of 1 just the
      // outermost ring is filled.
      if (std::min({x, y, box.Width() - 1 - x, box.Height() - 1 - y}) < stroke) {
        pixels[y * box.Width() + x] = 255;
      }
    }
  }
}

}  // namespace

struct FontFace::Impl {
  // Closing the library also frees its face. This runs before the members are destroyed, while
  // `bytes`, which the face reads from, still exists.
  ~Impl() { FT_Done_FreeType(library); }

  float Ems(FT_Pos units) const {
    return std::clamp(static_cast<float>(units) / face->units_per_EM, -MAX_REACH, MAX_REACH);
  }

  // Leaves the styled outline, in font units, in the face's glyph slot.
  bool LoadOutline(char32_t codePoint, FontStyle style) {
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    // Index 0 means that the font does not map the character. Without scaling, the outline stays
    // in font units, which the cached shapes rely on.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
      return false;
    }
    FT_Outline* outline = &face->glyph->outline;
    if (IsBold(style)) {
      // With 2048 units to the em this is 73 units across and 36 upwards.
      const auto strength = static_cast<FT_Pos>(face->units_per_EM * BOLD_STRENGTH);
      FT_Outline_EmboldenXY(outline, strength, strength / 2);
    }
    if (IsItalic(style)) {
      // Moves x by 0.22 of y: a point 1000 units above the baseline goes 220 to the right, and the
      // baseline stays in place.
      const FT_Matrix shear{0x10000, static_cast<FT_Fixed>(ITALIC_SLANT * FIXED_ONE), 0, 0x10000};
      FT_Outline_Transform(outline, &shear);
    }
    return true;
  }

  Shape ReadShape(char32_t codePoint, FontStyle style) {
    const std::optional<float> invisible = InvisibleAdvance(codePoint);
    // The plain space is the one invisible character that takes its advance from the font; its
    // fixed advance is used when the font fails to supply an outline.
    if (invisible && codePoint != ' ') {
      return BlankShape(*invisible);
    }
    if (!LoadOutline(codePoint, style)) {
      return invisible ? BlankShape(*invisible) : MISSING_SHAPE;
    }
    const float advance = std::max(Ems(face->glyph->advance.x), 0.0f);
    if (face->glyph->outline.n_points == 0) {
      return BlankShape(advance);
    }
    FT_BBox box;
    // The control box also encloses the curves' control points. It can be larger than the ink but
    // does not cut it.
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    // Ideographs have room to thicken inside their em; narrower letters would touch.
    const float widening = IsBold(style) && advance < 1 ? BOLD_STRENGTH : 0;
    return {Shape::Kind::Outline, Ems(box.xMin), Ems(box.yMin),
            Ems(box.xMax),        Ems(box.yMax), advance + widening};
  }

  const Shape& ShapeOf(char32_t codePoint, FontStyle style) {
    // The style fills the two lowest bits, and a code point of at most 21 bits fits above them.
    const uint32_t key = codePoint << 2 | (static_cast<uint32_t>(style) & 3);
    auto found = shapes.find(key);
    if (found == shapes.end()) {
      found = shapes.emplace(key, ReadShape(codePoint, style)).first;
    }
    // The reference outlasts later insertions, because an unordered_map does not move its elements
    // when it rehashes.
    return found->second;
  }

  std::string bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::unordered_map<uint32_t, Shape> shapes;
};

FontFace::FontFace(std::string fileBytes) : mImpl(std::make_unique<Impl>()) {
  Impl& self = *mImpl;
  // Stored before the face is opened: FreeType does not copy the bytes and reads them for as long
  // as the face lives.
  self.bytes = std::move(fileBytes);
  // The order matters, as each test needs the one before it to have succeeded. Zero units per em
  // is refused because Ems divides by it.
  if (FT_Init_FreeType(&self.library) != 0 ||
      FT_New_Memory_Face(self.library, reinterpret_cast<const FT_Byte*>(self.bytes.data()),
                         static_cast<FT_Long>(self.bytes.size()), 0, &self.face) != 0 ||
      !FT_IS_SCALABLE(self.face) || self.face->units_per_EM == 0) {
    throw FormatException("not a scalable font");
  }
}

FontFace::~FontFace() = default;

float FontFace::Ascent() const {
  return std::max(mImpl->Ems(mImpl->face->ascender), 0.8f);
}

float FontFace::Descent() const {
  // FreeType gives the descender as negative below the baseline, so the sign is turned.
  return std::max(-mImpl->Ems(mImpl->face->descender), 0.2f);
}

GlyphMetrics FontFace::Measure(const GlyphKey& key) {
  const Shape& shape = mImpl->ShapeOf(key.codePoint, key.style);
  const auto size = static_cast<float>(key.size);
  GlyphMetrics metrics;
  // Rounds outwards so that no ink is lost. The hollow box at size 16 runs from 1.28 to 9.92
  // across and from 0 to 11.52 up, which gives 1 to 10 and 0 to 12.
  metrics.minX = static_cast<int>(std::floor(shape.minX * size));
  metrics.minY = static_cast<int>(std::floor(shape.minY * size));
  metrics.maxX = std::max(static_cast<int>(std::ceil(shape.maxX * size)), metrics.minX + 1);
  metrics.maxY = std::max(static_cast<int>(std::ceil(shape.maxY * size)), metrics.minY + 1);
  // The advance is not negative here, so adding a half and truncating rounds to the nearest pixel.
  metrics.advance = static_cast<int>(shape.advance * size + 0.5f);
  metrics.hasInk = shape.kind != Shape::Kind::Blank;
  return metrics;
}

void FontFace::Rasterize(const GlyphKey& key, std::span<uint8_t> pixels) {
  Impl& self = *mImpl;
  const GlyphMetrics box = Measure(key);
  if (!self.LoadOutline(key.codePoint, key.style)) {
    DrawHollowBox(box, std::max(key.size / 16, 1), pixels);
    return;
  }
  // The rasteriser works in 64ths of a pixel.
  FT_Outline* outline = &self.face->glyph->outline;
  // A 16.16 factor from font units to 64ths of a pixel: size 16 with 2048 units gives 1024 / 2048,
  // stored as 32768.
  const FT_Fixed scale = FT_DivFix(key.size * 64, self.face->units_per_EM);
  const FT_Matrix toPixels{scale, 0, 0, scale};
  FT_Outline_Transform(outline, &toPixels);
  // Brings the box's lower left corner to the bitmap's origin; ink outside the bitmap would be
  // clipped.
  FT_Outline_Translate(outline, -box.minX * 64, -box.minY * 64);

  FT_Bitmap bitmap{};
  bitmap.width = box.Width();
  bitmap.rows = box.Height();
  // A negative pitch tells FreeType that the first row in memory is the bottom one.
  bitmap.pitch = -box.Width();
  bitmap.buffer = pixels.data();
  bitmap.num_grays = 256;
  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  FT_Outline_Get_Bitmap(self.library, outline, &bitmap);
}

}  // namespace gannet
