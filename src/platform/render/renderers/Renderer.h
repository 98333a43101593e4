#pragma once

#include <optional>

#include "platform/render/materials/Material.h"
#include "platform/render/materials/MaterialPropertyBlock.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/pipeline/DrawItem.h"
#include "platform/render/renderers/SortingGroup.h"

namespace gannet {

class DrawList;
struct CameraView;

enum class ShadowCastingMode { Off, On };

// A component that cameras draw. A subclass says how large it is and submits meshes; layers,
// culling, sorting, property blocks and sprite masks are dealt with here.
class Renderer : public Behaviour, public Sortable {
public:
  static constexpr size_t MAX_SLOTS = 256;

  static const std::vector<Renderer*>& AllEnabled();

  // The material slots. An empty one draws nothing; one whose material was destroyed draws magenta.
  const std::vector<Ref<Material>>& GetSharedMaterials() const { return mMaterials; }
  void SetSharedMaterials(std::vector<Ref<Material>> materials);
  Ref<Material> GetSharedMaterial() const;
  void SetSharedMaterial(Material* material);

  // First gives each slot a copy of its material, unless it holds one made for this renderer. A
  // copy that nothing refers to any more goes with the unused assets.
  const std::vector<Ref<Material>>& GetMaterials();
  Ref<Material> GetMaterial();

  // For the whole renderer or for one slot, whose values come first. Null clears.
  void SetPropertyBlock(const MaterialPropertyBlock* block);
  void SetPropertyBlock(const MaterialPropertyBlock* block, int slot);
  void GetPropertyBlock(MaterialPropertyBlock& block) const;
  void GetPropertyBlock(MaterialPropertyBlock& block, int slot) const;

  Bounds GetLocalBounds() const { return mLocalBounds ? *mLocalBounds : ComputeLocalBounds(); }
  void SetLocalBounds(const Bounds& bounds) { mLocalBounds = bounds; }

  // In world space.
  virtual Bounds GetBounds() const;

  // For the pipeline: adds its draws when the camera can see it.
  void CollectDraws(const CameraView& view, DrawList& list);

  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  // Kept for callers; this renderer draws no shadow maps.
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;

protected:
  virtual Bounds ComputeLocalBounds() const = 0;

  // Called once for each camera that sees it. It must not run Lua or change the scene.
  virtual void Submit(const CameraView& view, DrawList& list) = 0;

  // An item with the object's matrix, the renderer's block and the mask interaction.
  DrawItem MakeItem(Mesh& mesh) const;

  // Adds the item once a slot, each drawing its sub-mesh; further slots draw the last one again.
  // Given a run of indices, each draws only what of its sub-mesh lies within it.
  void SubmitSlots(DrawItem item, DrawList& list, std::optional<SubMesh> within = {}) const;

  // A subclass that overrides these calls them.
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override { mGroup.Invalidate(); }

private:
  void MakeOwn(Ref<Material>& slot);

  std::vector<Ref<Material>> mMaterials;
  PropertySheet mBlock;
  std::vector<PropertySheet> mSlotBlocks;
  std::optional<Bounds> mLocalBounds;
  SortingGroupCache mGroup;
  size_t mEnabledIndex = 0;
};

}  // namespace gannet
