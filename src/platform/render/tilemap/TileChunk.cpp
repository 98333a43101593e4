/*
 * Builds the mesh for one square of cells, with a run of indices for each texture in it. GetMesh
 * rebuilds when a cell has changed, the mesh is gone or an awaited sprite has its texture;
 * FindTextures then lists the batches and the sprites still waiting, and Rebuild fills the batches
 * in that order. DropMeshIfUnused lets go of a mesh that GetMesh has not been asked for in a
 * while.
 */
#include "platform/render/tilemap/TileChunk.h"

#include "platform/render/SharedAsset.h"
#include "platform/render/meshes/MeshBuilder.h"
#include "platform/render/tilemap/Tilemap.h"
#include "platform/scene/Time.h"

namespace gannet {
namespace {

// Long enough for a camera that goes to and fro.
constexpr int FRAMES_KEPT_UNSEEN = 120;

Ref<Texture2D> TextureOf(const TileAsset* tile) {
  return tile != nullptr && tile->sprite ? tile->sprite->GetTexture() : nullptr;
}

}  // namespace

void TileChunk::Set(Vector2Int cell, TileAsset* tile) {
  Ref<TileAsset>& slot = mTiles[IndexOf(cell)];
  // A stale slot counts as a change even if it compares equal to the new tile.
  mChanged |= slot.Get() != tile || slot.IsStale();
  slot = tile;
}

Mesh& TileChunk::GetMesh(const Tilemap& layout) {
  mLastUsedFrame = Time::FrameCount();
  const auto hasCome = [](const Ref<Sprite>& sprite) { return sprite && sprite->GetTexture(); };
  if (mChanged || !mMesh || std::ranges::any_of(mAwaited, hasCome)) {
    mChanged = false;
    Rebuild(layout, SharedAsset(mMesh, "Tiles"));
  }
  return *mMesh;
}

void TileChunk::DropMeshIfUnused() {
  if (Time::FrameCount() - mLastUsedFrame > FRAMES_KEPT_UNSEEN) {
    DropMesh();
  }
}

void TileChunk::FindTextures() {
  mBatches.clear();
  mAwaited.clear();
  for (const Ref<TileAsset>& tile : mTiles) {
    Texture2D* texture = TextureOf(tile);
    const auto isItsBatch = [&](const Batch& batch) { return batch.texture.Get() == texture; };
    if (texture != nullptr && std::ranges::none_of(mBatches, isItsBatch)) {
      mBatches.push_back({texture, {}});
    } else if (texture == nullptr && tile && tile->sprite) {
      // Without a texture the sprite is left out of the mesh, so GetMesh must know to look again.
      mAwaited.push_back(tile->sprite);
    }
  }
}

void TileChunk::Rebuild(const Tilemap& layout, Mesh& mesh) {
  FindTextures();
  MeshBuilder& builder = MeshBuilder::Scratch();
  for (Batch& batch : mBatches) {
    batch.part.firstIndex = builder.indices.size();
    // From the top, so that a tall tile covers the row behind it.
    for (int i = SIDE * SIDE - 1; i >= 0; --i) {
      // The first i, 1023, is the cell (31, 31) from the corner, and 33 is (1, 1). The order holds
      // within a batch, not between batches.
      const Vector2Int cell = mCorner + Vector2Int(i % SIDE, i / SIDE);
      if (const TileAsset* tile = Get(cell); TextureOf(tile).Get() == batch.texture.Get()) {
        const Rect rect = tile->sprite->GetLocalRect();
        builder.AddQuad({layout.CellToLocal(cell) + rect.Center(), 0}, RIGHT * (rect.width / 2),
                        UP * (rect.height / 2), tile->sprite->GetOuterUv(), ToColor32(tile->color));
      }
    }
    batch.part.indexCount = builder.indices.size() - batch.part.firstIndex;
  }
  builder.Fill(mesh);
}

}  // namespace gannet
