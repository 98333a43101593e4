#pragma once

#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/render/textures/Sprite.h"

namespace gannet {

// A renderer of one sprite in its object's XY plane. It starts with the default sprite material.
class SpriteQuadRenderer : public Renderer {
public:
  Ref<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;

protected:
  SpriteQuadRenderer();

  Bounds ComputeLocalBounds() const override;
  void OnDestroy() override;

  // Nothing while there is no sprite, or the sprite has no texture.
  std::optional<DrawItem> MakeQuadItem(const Color& color);

private:
  Rect FlippedRect() const;

  Ref<Mesh> mQuad;
};

// Shows a tinted sprite. Neighbours in the drawing order that share a texture and a material are
// drawn in one call.
class SpriteRenderer final : public SpriteQuadRenderer {
public:
  Color color = Color::WHITE;

private:
  void Submit(const CameraView& view, DrawList& list) override;
};

// Shows nothing itself. Where its sprite is opaque enough it reveals or hides the renderers that
// have a mask interaction: those in its sorting group, or all when it is in none.
class SpriteMask final : public SpriteQuadRenderer {
public:
  float alphaCutoff = 0.2f;

  // With a custom range it leaves alone whatever is sorted in front of this layer and order.
  bool isCustomRangeActive = false;
  int frontSortingLayerID = 0;
  int frontSortingOrder = 0;

private:
  void Submit(const CameraView& view, DrawList& list) override;

  PropertySheet mCutoff;
};

}  // namespace gannet
