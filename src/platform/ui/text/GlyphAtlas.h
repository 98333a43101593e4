#pragma once

#include <unordered_map>

#include "platform/ui/text/Font.h"
#include "platform/ui/text/ShelfPacker.h"

namespace gannet {

class Texture2D;

// The pictures of a font's glyphs in one square texture, which it owns. It doubles without moving a
// glyph until it is as large as it may be; when that is full it can only start afresh.
class GlyphAtlas {
public:
  static constexpr int FIRST_SIDE = 512;
  static constexpr int MAX_SIDE = 4096;

  // Rasterises the glyph unless it is there already. Nothing when there is no room for it.
  std::optional<GlyphCorners> Request(const GlyphKey& key, FontFace& face);

  // Forgets every glyph.
  void Clear();
  void DestroyTexture();

  // Made anew, and empty, if someone has destroyed it.
  Texture2D& GetTexture();

  int GlyphCount() const { return static_cast<int>(mBoxes.size()); }

  // Changes whenever texture coordinates given out earlier no longer hold.
  int Version() const { return mVersion; }

private:
  struct Box {
    Vector2 min;
    Vector2 max;
  };

  std::optional<Box> Add(const GlyphKey& key, FontFace& face);
  void Grow();

  ShelfPacker mPacker{FIRST_SIDE};
  std::unordered_map<uint64_t, Box> mBoxes;
  Ref<Texture2D> mTexture;
  int mVersion = 0;
};

}  // namespace gannet
