/*
 * Draws a sprite as a single quad whose mesh belongs to the renderer and is refilled when its
 * vertices change. MakeQuadItem serves both kinds of renderer: a sprite goes through the material
 * slots, while a mask goes to the draw list's masks with a material and cutoff of its own.
 */
#include "platform/render/renderers/SpriteRenderer.h"

#include "platform/render/SharedAsset.h"
#include "platform/render/meshes/MeshBuilder.h"
#include "platform/render/pipeline/DrawList.h"

namespace gannet {

SpriteQuadRenderer::SpriteQuadRenderer() {
  SetSharedMaterial(&Material::DefaultSprite());
}

Bounds SpriteQuadRenderer::ComputeLocalBounds() const {
  const Rect rect = sprite ? FlippedRect() : Rect();
  // A flipped rectangle has a negative size, which bounds must not have.
  return {{rect.Center(), 0}, {glm::abs(rect.Size()), 0}};
}

void SpriteQuadRenderer::OnDestroy() {
  DestroyImmediate(mQuad);
}

std::optional<DrawItem> SpriteQuadRenderer::MakeQuadItem(const Color& color) {
  Texture* texture = sprite ? sprite->GetTexture().Get() : nullptr;
  if (texture == nullptr) {
    return std::nullopt;
  }
  const Rect rect = FlippedRect();
  MeshBuilder& builder = MeshBuilder::Scratch();
  builder.AddQuad({rect.Center(), 0}, RIGHT * (rect.width / 2), UP * (rect.height / 2),
                  sprite->GetOuterUv(), ToColor32(color));
  Mesh& quad = SharedAsset(mQuad, "Sprite");
  // The tint is in the vertices too, so this comparison also catches a change of colour.
  if (!std::ranges::equal(quad.Vertices(), builder.vertices)) {
    builder.Fill(quad);
  }
  DrawItem item = MakeItem(quad);
  item.texture = texture;
  item.mergeable = true;
  return item;
}

// Flipping is about the pivot. With flipX, x from -1 to 3 becomes 1 to -3: the centre moves to -1
// and the width turns to -4, which swaps the quad's left and right corners and so mirrors the
// picture.
Rect SpriteQuadRenderer::FlippedRect() const {
  const Rect rect = sprite->GetLocalRect();
  const Vector2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
  return Rect::MinMax(rect.Min() * flip, rect.Max() * flip);
}

void SpriteRenderer::Submit(const CameraView& /*view*/, DrawList& list) {
  if (const std::optional<DrawItem> item = MakeQuadItem(color)) {
    SubmitSlots(*item, list);
  }
}

void SpriteMask::Submit(const CameraView& /*view*/, DrawList& list) {
  static const PropertyId CUTOFF("_Cutoff");
  if (std::optional<DrawItem> item = MakeQuadItem(Color::WHITE)) {
    // The item points to this sheet, so it is a member and not a local. Setting it at each draw
    // picks up changes to alphaCutoff.
    mCutoff.SetFloat(CUTOFF, alphaCutoff);
    item->material = &Material::DefaultSprite();
    item->slotProperties = &mCutoff;
    list.AddMask(*item, isCustomRangeActive ? DrawList::Rank(frontSortingLayerID, frontSortingOrder)
                                            : DrawList::FRONTMOST);
  }
}

}  // namespace gannet
