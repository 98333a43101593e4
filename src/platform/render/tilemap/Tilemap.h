#pragma once

#include <map>

#include "platform/render/tilemap/TileChunk.h"
#include "platform/scene/Transform.h"

namespace gannet {

// One layer of tiles on hexagons with pointed tops, in its object's XY plane. Cell (0, 0) is
// centred on the origin, and odd rows stand half a cell towards +x. Only cells with z = 0 and
// within MAX_COORDINATE hold tiles.
class Tilemap final : public Component {
public:
  static constexpr int MAX_COORDINATE = 1 << 20;

  // A rectangle of cells with the same tile, as templates list them.
  struct Block {
    Ref<TileAsset> tile;
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
  };

  // In drawing order: from the top.
  using ChunkMap = std::map<std::pair<int, int>, TileChunk, std::greater<>>;

  // A hexagon's width, and its height from point to point.
  Vector2 GetCellSize() const { return mCellSize; }
  void SetCellSize(Vector2 size);

  // The cell bounds. They grow to hold every tile that is set, and only `ClearAllTiles` resets
  // them.
  Vector2Int GetOrigin() const { return mOrigin; }
  Vector2Int GetSize() const { return mSize; }
  void SetOrigin(Vector2Int origin);
  void SetSize(Vector2Int size);

  // Positions are those of a cell's centre.
  Vector2 CellToLocal(Vector2Int cell) const;
  Vector3 CellToWorld(Vector3Int cell) const;
  Vector3Int WorldToCell(Vector3 position) const;

  Ref<TileAsset> GetTile(Vector3Int cell) const;
  void SetTile(Vector3Int cell, TileAsset* tile);
  void ClearAllTiles();

  // With x running fastest, then y.
  std::vector<Ref<TileAsset>> GetTilesBlock(Vector3Int first, Vector3Int size) const;

  std::vector<Block> GetBlocks() const;
  void PaintBlocks(const std::vector<Block>& blocks);

  // For the renderer: a box around all that these cells can show.
  Bounds LocalBoundsOf(Vector2Int first, Vector2Int size) const;
  ChunkMap& Chunks() { return mChunks; }

private:
  void OnDestroy() override { mChunks.clear(); }
  void GrowToHold(Vector2Int cell, const TileAsset& tile);

  Vector2 mCellSize{0.8660254f, 1};
  Vector2Int mOrigin;
  Vector2Int mSize;
  Vector2 mSpriteReach;  // from a cell's centre, of the largest sprite
  ChunkMap mChunks;
};

}  // namespace gannet
