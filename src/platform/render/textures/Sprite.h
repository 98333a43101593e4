#pragma once

#include "platform/base/Geometry.h"
#include "platform/render/textures/Texture2D.h"

namespace gannet {

// The outline of a sprite, in pixels from the lower left corner of its rectangle.
struct SpritePolygon {
  std::vector<Vector2> vertices;
  std::vector<int> triangles;  // three vertex indices each
};

// A rectangle of a texture, with a pivot and the borders that slicing keeps. It does not own the
// texture.
class Sprite final : public Asset {
public:
  static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

  // `rect` is in pixels and must lie inside the texture; `pivot` runs from 0 to 1 across it;
  // `border` is left, bottom, right and top in pixels.
  Sprite(Texture2D& texture, const Rect& rect, Vector2 pivot = Vector2(0.5f),
         float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT, Vector4 border = Vector4(0));

  // One that is empty until the atlas with this tag, asked for at the first `GetTexture`, gives it
  // its sprite of the same name.
  explicit Sprite(std::string_view atlasTag) : mAtlasTag(atlasTag) {}

  // Null while its atlas has not come, or once the texture is destroyed.
  Ref<Texture2D> GetTexture();

  const Rect& GetRect() const { return mShape.rect; }
  Vector2 GetPivot() const { return mShape.pivot; }
  Vector4 GetBorder() const { return mShape.border; }
  float GetPixelsPerUnit() const { return mShape.pixelsPerUnit; }

  // The rectangle in texture coordinates.
  Rect GetOuterUv() const;

  // In units, with the pivot at the origin.
  Rect GetLocalRect() const;

  // Empty for a plain quad. Setting one raises unless its triangles are whole and within it.
  const SpritePolygon& GetPolygon() const { return mShape.polygon; }
  void SetPolygon(SpritePolygon polygon);

private:
  friend class SpriteAtlas;

  struct Shape {
    Rect rect;
    Vector2 pivot{0.5f};
    Vector4 border;
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    Vector2 textureSize{1};
    SpritePolygon polygon;
  };

  Ref<Texture2D> mTexture;
  Shape mShape;
  std::string mAtlasTag;
  bool mAwaitsAtlas = false;
};

}  // namespace gannet
