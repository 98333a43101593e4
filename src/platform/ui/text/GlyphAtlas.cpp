/*
 * Packs glyph pictures into a square texture and remembers the pixel box of each. Request looks a
 * glyph up or adds it, doubling the texture while there is no room, and turns the box into texture
 * coordinates. Growing and clearing both raise the version, by which a font notices that
 * coordinates given out before are void.
 */
#include "platform/ui/text/GlyphAtlas.h"

#include "platform/render/textures/Texture2D.h"
#include "platform/ui/text/FontFace.h"

namespace gannet {
namespace {

// Keeps neighbours out of each other's filtering, and the corner at (0, 0) transparent.
constexpr int MARGIN = 1;

// The code point fills the upper 32 bits, the size starts at bit 2 and the style takes bits 0 and
// 1, so different keys cannot collide.
uint64_t Pack(const GlyphKey& key) {
  return uint64_t{key.codePoint} << 32 | static_cast<uint32_t>(key.size) << 2 |
         (static_cast<uint32_t>(key.style) & 3);
}

void CopyRows(std::span<const uint8_t> rows, size_t width, Texture2D& texture, size_t x, size_t y) {
  const auto side = static_cast<size_t>(texture.GetWidth());
  for (size_t row = 0; row * width < rows.size(); ++row) {
    std::ranges::copy(rows.subspan(row * width, width),
                      texture.RawPixels().subspan((y + row) * side + x, width).begin());
  }
}

}  // namespace

std::optional<GlyphCorners> GlyphAtlas::Request(const GlyphKey& key, FontFace& face) {
  // Must precede the lookup: if the texture is gone this forgets the boxes, which would otherwise
  // point into a blank one. Add also relies on the texture being there.
  GetTexture();
  const auto found = mBoxes.find(Pack(key));
  const std::optional<Box> box = found != mBoxes.end() ? found->second : Add(key, face);
  if (!box) {
    return std::nullopt;
  }
  // Boxes are kept in pixels and so survive growth: an edge at 256 is 0.5 of a side of 512 and
  // 0.25 of one of 1024.
  const Vector2 min = box->min / static_cast<float>(mPacker.Side());
  const Vector2 max = box->max / static_cast<float>(mPacker.Side());
  return GlyphCorners{min, {max.x, min.y}, {min.x, max.y}, max};
}

void GlyphAtlas::Clear() {
  mBoxes.clear();
  mPacker.Clear();
  ++mVersion;
  if (mTexture) {
    mTexture->Reinitialize(mPacker.Side(), mPacker.Side());
  }
}

void GlyphAtlas::DestroyTexture() {
  DestroyImmediate(mTexture);
}

Texture2D& GlyphAtlas::GetTexture() {
  const int side = mPacker.Side();
  // Scripts can reach the texture, and may have destroyed or replaced its pixels.
  if (mTexture &&
      (mTexture->GetSize() != Vector2(side) || mTexture->GetFormat() != TextureFormat::Alpha8)) {
    DestroyTexture();
  }
  if (!mTexture) {
    // A stale reference tells a destroyed texture from one never made. Just the former has glyphs
    // to forget.
    if (mTexture.IsStale()) {
      Clear();
    }
    mTexture = Create<Texture2D>(side, side, TextureFormat::Alpha8);
    mTexture->SetName("Font Texture");
  }
  return *mTexture;
}

std::optional<GlyphAtlas::Box> GlyphAtlas::Add(const GlyphKey& key, FontFace& face) {
  const GlyphMetrics metrics = face.Measure(key);
  const int width = metrics.Width();
  const int height = metrics.Height();
  std::optional<ShelfPacker::Place> place;
  // The margin is reserved on both sides, so a glyph of 10 by 12 takes 12 by 14. Each failure
  // doubles the side until MAX_SIDE.
  while (!(place = mPacker.Add(width + 2 * MARGIN, height + 2 * MARGIN))) {
    if (mPacker.Side() >= MAX_SIDE) {
      return std::nullopt;
    }
    Grow();
  }
  const PixelRect area{place->x + MARGIN, place->y + MARGIN, width, height};
  std::vector<uint8_t> coverage(static_cast<size_t>(width) * height);
  face.Rasterize(key, coverage);
  CopyRows(coverage, width, *mTexture, area.x, area.y);
  mTexture->Apply(area);
  return mBoxes[Pack(key)] = {{area.x, area.y}, {area.x + width, area.y + height}};
}

void GlyphAtlas::Grow() {
  const int side = mPacker.Side();
  // Copied first, because resizing the texture does not keep the old picture in place: the rows
  // become twice as long.
  const std::vector<uint8_t> old(mTexture->RawPixels().begin(), mTexture->RawPixels().end());
  mPacker.Grow(side * 2);
  mTexture->Reinitialize(side * 2, side * 2);
  // Copying to the origin leaves each glyph at its old pixel position.
  CopyRows(old, side, *mTexture, 0, 0);
  mTexture->Apply();
  ++mVersion;
}

}  // namespace gannet
