/*
 * Turns the chunks of the object's tilemap into draw items. Submit tests each chunk's bounds,
 * moved into world space, against the view. A chunk in sight gives its mesh and batches to
 * SubmitChunk, and one out of sight is told to drop its mesh if unused. Without a tilemap or a
 * material nothing is submitted.
 */
#include "platform/render/tilemap/TilemapRenderer.h"

#include "platform/render/pipeline/CameraView.h"
#include "platform/render/pipeline/DrawList.h"

namespace gannet {

Bounds TilemapRenderer::ComputeLocalBounds() const {
  const Ref<Tilemap> tilemap = GetComponent<Tilemap>();
  return tilemap ? tilemap->LocalBoundsOf(tilemap->GetOrigin(), tilemap->GetSize()) : Bounds();
}

void TilemapRenderer::Submit(const CameraView& view, DrawList& list) {
  const Ref<Tilemap> tilemap = GetComponent<Tilemap>();
  if (!tilemap || !GetSharedMaterial()) {
    return;
  }
  for (auto& [key, chunk] : tilemap->Chunks()) {
    const Bounds bounds = tilemap->LocalBoundsOf(chunk.Corner(), Vector2Int(TileChunk::SIDE));
    if (view.Sees(bounds.Transformed(GetTransform().LocalToWorld()))) {
      SubmitChunk(chunk, *tilemap, list);
    } else {
      chunk.DropMeshIfUnused();
    }
  }
}

void TilemapRenderer::SubmitChunk(TileChunk& chunk, const Tilemap& tilemap, DrawList& list) const {
  // One item serves the whole chunk: the batches share its mesh and material and differ only in
  // texture and index range.
  DrawItem item = MakeItem(chunk.GetMesh(tilemap));
  item.material = GetSharedMaterial();
  for (const TileChunk::Batch& batch : chunk.Batches()) {
    if (batch.texture) {
      item.texture = batch.texture;
      item.firstIndex = batch.part.firstIndex;
      item.indexCount = batch.part.indexCount;
      list.Add(item);
    }
  }
}

}  // namespace gannet
