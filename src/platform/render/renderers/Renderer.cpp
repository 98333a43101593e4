/*
 * Keeps the list of enabled renderers and turns each one into draw items for a camera.
 * CollectDraws tests layer and bounds, opens an entry in the draw list with the sorting values,
 * and lets the subclass submit. The subclass usually makes an item with MakeItem and passes it to
 * SubmitSlots, which adds it once for each material slot that draws. Property blocks are copied in
 * when set, and items then point to the renderer's copies.
 */
#include "platform/render/renderers/Renderer.h"

#include "platform/base/Scope.h"
#include "platform/render/EnabledList.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/pipeline/CameraView.h"
#include "platform/render/pipeline/DrawList.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

EnabledList<Renderer>& Enabled() {
  return Immortal<EnabledList<Renderer>>();
}

// A null source empties the target, which is how a block is cleared.
void CopyBlock(PropertySheet& to, const PropertySheet* from) {
  static const PropertySheet EMPTY;
  to = from ? *from : EMPTY;
}

const PropertySheet* UnlessEmpty(const PropertySheet& sheet) {
  return sheet.IsEmpty() ? nullptr : &sheet;
}

}  // namespace

const std::vector<Renderer*>& Renderer::AllEnabled() {
  return Enabled().Items();
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
  CheckedCount(std::ssize(materials), MAX_SLOTS);
  mMaterials = std::move(materials);
}

Ref<Material> Renderer::GetSharedMaterial() const {
  return mMaterials.empty() ? nullptr : mMaterials[0];
}

void Renderer::SetSharedMaterial(Material* material) {
  mMaterials.resize(std::max<size_t>(mMaterials.size(), 1));
  mMaterials[0] = material;
}

const std::vector<Ref<Material>>& Renderer::GetMaterials() {
  for (Ref<Material>& slot : mMaterials) {
    MakeOwn(slot);
  }
  return mMaterials;
}

Ref<Material> Renderer::GetMaterial() {
  if (!mMaterials.empty()) {
    MakeOwn(mMaterials[0]);
  }
  return GetSharedMaterial();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
  CopyBlock(mBlock, block);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block, int slot) {
  // A slot is an index, so the highest one allowed is 255, one less than the number of slots.
  const size_t index = CheckedCount(slot, MAX_SLOTS - 1);
  mSlotBlocks.resize(std::max(mSlotBlocks.size(), index + 1));
  CopyBlock(mSlotBlocks[index], block);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
  CopyBlock(block, &mBlock);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int slot) const {
  // A slot beyond those that were given blocks reads as an empty block.
  CopyBlock(block, InRange(mSlotBlocks, slot) ? &mSlotBlocks[slot] : nullptr);
}

Bounds Renderer::GetBounds() const {
  return GetLocalBounds().Transformed(GetTransform().LocalToWorld());
}

void Renderer::CollectDraws(const CameraView& view, DrawList& list) {
  if (!view.SeesLayer(GetGameObject().GetLayer())) {
    return;
  }
  if (const Bounds bounds = GetBounds(); view.Sees(bounds)) {
    // The sorting values must be in the list before Submit adds the items they apply to.
    list.Begin(
        {GetSortingLayerID(), GetSortingOrder(), bounds.center, mGroup.Find(&GetTransform())});
    Submit(view, list);
  }
}

DrawItem Renderer::MakeItem(Mesh& mesh) const {
  DrawItem item;
  item.mesh = &mesh;
  item.indexCount = mesh.Indices().size();
  item.objectToWorld = GetTransform().LocalToWorld();
  // The item holds a pointer to the block, not a copy, and null when there is nothing in it.
  item.properties = UnlessEmpty(mBlock);
  item.maskInteraction = maskInteraction;
  return item;
}

void Renderer::SubmitSlots(DrawItem item, DrawList& list, std::optional<SubMesh> within) const {
  const std::span<const SubMesh> parts = item.mesh->SubMeshes();
  for (size_t slot = 0; slot < mMaterials.size() && !parts.empty(); ++slot) {
    // A reference to a destroyed material tests false as well, so IsStale tells it from an empty
    // slot and lets it through to be drawn.
    if (!mMaterials[slot] && !mMaterials[slot].IsStale()) {
      continue;
    }
    const SubMesh& part = parts[std::min(slot, parts.size() - 1)];
    item.firstIndex = part.firstIndex;
    item.indexCount = part.indexCount;
    // Keeps the overlap of two index ranges. A sub-mesh of indices 0 to 299 and a run of 250 from
    // index 200 leave firstIndex 200 and indexCount 100. Without an overlap the slot adds nothing.
    if (within) {
      const size_t first = std::max(part.firstIndex, within->firstIndex);
      const size_t end =
          std::min(part.firstIndex + part.indexCount, within->firstIndex + within->indexCount);
      if (first >= end) {
        continue;
      }
      item.firstIndex = first;
      item.indexCount = end - first;
    }
    item.material = mMaterials[slot];
    item.slotProperties = slot < mSlotBlocks.size() ? UnlessEmpty(mSlotBlocks[slot]) : nullptr;
    list.Add(item);
  }
}

void Renderer::OnEnable() {
  Enabled().Add(*this, mEnabledIndex);
}

void Renderer::OnDisable() {
  Enabled().Remove(*this, mEnabledIndex);
}

// The copy replaces the material in the slot, so the shared getters return it from then on. The
// owner's id makes a second call keep that copy, while a copy made for another renderer is copied
// again. Two slots with the same material end up with one copy each.
void Renderer::MakeOwn(Ref<Material>& slot) {
  if (slot && slot->mOwnerId != GetInstanceID()) {
    slot = Create<Material>(*slot);
    slot->SetName(slot->GetName() + " (Instance)");
    slot->mOwnerId = GetInstanceID();
  }
}

}  // namespace gannet
