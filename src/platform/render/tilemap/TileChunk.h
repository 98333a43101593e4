#pragma once

#include <array>

#include "platform/render/meshes/Mesh.h"
#include "platform/render/tilemap/TileAsset.h"

namespace gannet {

class Tilemap;

// A square of a tilemap's cells, with the mesh that draws them. The mesh exists only while cameras
// see the chunk, and is made anew after a change to one of its own cells.
class TileChunk {
public:
  static constexpr int SIDE = 32;

  // A run of the mesh's indices.
  struct Batch {
    Ref<Texture2D> texture;
    SubMesh part;
  };

  // The first cell of the chunk that holds this one.
  static Vector2Int CornerOf(Vector2Int cell) { return cell & ~(SIDE - 1); }

  explicit TileChunk(Vector2Int corner) : mCorner(corner) {}
  ~TileChunk() { DropMesh(); }
  TileChunk(const TileChunk&) = delete;
  TileChunk& operator=(const TileChunk&) = delete;

  Vector2Int Corner() const { return mCorner; }
  const Ref<TileAsset>& Get(Vector2Int cell) const { return mTiles[IndexOf(cell)]; }
  void Set(Vector2Int cell, TileAsset* tile);

  // Up to date, with one batch for each texture.
  Mesh& GetMesh(const Tilemap& layout);
  const std::vector<Batch>& Batches() const { return mBatches; }

  void DropMesh() { DestroyImmediate(mMesh); }
  void DropMeshIfUnused();

private:
  static size_t IndexOf(Vector2Int cell) {
    return static_cast<size_t>((cell.y & (SIDE - 1)) * SIDE + (cell.x & (SIDE - 1)));
  }
  void FindTextures();
  void Rebuild(const Tilemap& layout, Mesh& mesh);

  Vector2Int mCorner;
  std::array<Ref<TileAsset>, SIDE * SIDE> mTiles;
  Ref<Mesh> mMesh;
  std::vector<Batch> mBatches;
  std::vector<Ref<Sprite>> mAwaited;  // sprites whose atlas has not come
  bool mChanged = false;
  int mLastUsedFrame = 0;
};

}  // namespace gannet
