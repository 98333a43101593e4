#pragma once

#include "platform/render/textures/Sprite.h"

namespace gannet {

// What a cell of a tilemap shows: a tinted sprite with its pivot on the cell's centre. The fields
// are set when the tile is made; a tilemap does not notice later changes.
class TileAsset : public Asset {
public:
  explicit TileAsset(Sprite* picture = nullptr, Color tint = Color::WHITE)
      : sprite(picture), color(tint) {}

  Ref<Sprite> sprite;
  Color color;
};

}  // namespace gannet
