/*
 * Describes a rectangle of a texture as a sprite and derives its texture coordinates and its size
 * in local units. The constructor and SetPolygon reject bad shapes, so the getters divide without
 * checks.
 */
#include "platform/render/textures/Sprite.h"

#include "platform/render/textures/SpriteAtlas.h"

namespace gannet {

Sprite::Sprite(Texture2D& texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : mTexture(&texture), mShape{rect, pivot, border, pixelsPerUnit, texture.GetSize(), {}} {
  // A NaN in the rectangle fails these comparisons too, and so is refused.
  const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                      rect.XMax() <= texture.GetWidth() && rect.YMax() <= texture.GetHeight();
  if (!inside) {
    throw ArgumentException("A sprite of {} x {} at ({}, {}) does not fit a texture of {} x {}",
                            rect.width, rect.height, rect.x, rect.y, texture.GetWidth(),
                            texture.GetHeight());
  }
  if (!(pixelsPerUnit > 0) || !IsFinite(Vector3(pivot, pixelsPerUnit)) || !IsFinite(border)) {
    throw ArgumentException(
        "A sprite needs a finite pivot and border, and pixels per unit above 0");
  }
}

Ref<Texture2D> Sprite::GetTexture() {
  // An atlas is asked for only while the texture is missing, a tag is set and no request is
  // pending; the result may still be null.
  if (!mTexture && !mAtlasTag.empty() && !mAwaitsAtlas) {
    SpriteAtlas::Await(*this);
  }
  return mTexture;
}

void Sprite::SetPolygon(SpritePolygon polygon) {
  if (polygon.triangles.size() % 3 != 0) {
    throw ArgumentException("The triangles of a sprite's polygon need three indices each");
  }
  // Every index is checked before the assignment, so a refused polygon leaves the old one in
  // place.
  for (const int index : polygon.triangles) {
    if (!InRange(polygon.vertices, index)) {
      throw ArgumentException("A sprite's polygon has no vertex {}", index);
    }
  }
  mShape.polygon = std::move(polygon);
}

Rect Sprite::GetOuterUv() const {
  return Rect::MinMax(mShape.rect.Min() / mShape.textureSize,
                      mShape.rect.Max() / mShape.textureSize);
}

Rect Sprite::GetLocalRect() const {
  // At 100 pixels per unit, 200 x 100 pixels with pivot (0.5, 0.5) give a 2 x 1 rectangle from
  // (-1, -0.5), which puts the pivot at the origin.
  const Vector2 size = mShape.rect.Size() / mShape.pixelsPerUnit;
  return {-mShape.pivot.x * size.x, -mShape.pivot.y * size.y, size.x, size.y};
}

}  // namespace gannet
