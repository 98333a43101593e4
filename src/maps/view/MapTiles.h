#pragma once

#include <string>

#include "platform/render/tilemap/TileAsset.h"

// The tiles that a world map is painted with. Their fields are for the tools that make map files.
namespace gannet::TMAP {

class AreaTile : public TileAsset {
public:
  int id = 0;
};

class LandTile : public TileAsset {
public:
  int type = 0;
  std::string dyncRes;
  Vector3 offset;
};

class ObjectTile : public TileAsset {
public:
  int type = 0;
  int level = 1;
  int occupy = 1;
};

// The only kind that a map takes for its marks.
class MarkTile : public TileAsset {
public:
  using TileAsset::TileAsset;
};

class BridgeTile : public TileAsset {};

}  // namespace gannet::TMAP
