#pragma once

#include "platform/render/renderers/Renderer.h"
#include "platform/render/tilemap/Tilemap.h"

namespace gannet {

// Draws the tilemap of its object: one call for each texture of each chunk that the camera sees. It
// starts with the default sprite material.
class TilemapRenderer final : public Renderer {
public:
  TilemapRenderer() { SetSharedMaterial(&Material::DefaultSprite()); }

private:
  Bounds ComputeLocalBounds() const override;
  void Submit(const CameraView& view, DrawList& list) override;
  void SubmitChunk(TileChunk& chunk, const Tilemap& tilemap, DrawList& list) const;
};

}  // namespace gannet
