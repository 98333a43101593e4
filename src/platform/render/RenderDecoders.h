#pragma once

#include <optional>

#include "platform/base/Geometry.h"
#include "platform/render/textures/Sprite.h"

namespace gannet {

// How a sprite is cut from a texture, as content gives it. Without a rectangle it is all of it.
struct SpriteSettings {
  std::optional<Rect> rect;
  Vector2 pivot{0.5f};
  Vector4 border;
  float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT;
  SpritePolygon polygon;
};

// The ".meta" file of an image.
struct ImageSettings : SpriteSettings {
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;
  bool mipmaps = false;
};

// Adds the decoders of images, sprites, atlases, shaders and models, and the provider of the
// runtime's own shaders, materials and meshes. docs/rendering.md describes the files.
void AddRenderDecoders();

}  // namespace gannet
