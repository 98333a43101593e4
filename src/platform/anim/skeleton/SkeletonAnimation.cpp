/*
 * Shows a skeleton as a mesh in the world. The host reports a new skeleton first, which settles
 * the material, and then each changed pose, which refills the one mesh that Submit draws.
 */
#include "platform/anim/skeleton/SkeletonAnimation.h"

namespace gannet {

float SkeletonAnimation::UnitsPerPixel() const {
  const Ref<SkeletonDataAsset> asset = GetSkeletonDataAsset();
  return asset ? asset->scale : 1;
}

void SkeletonAnimation::OnDestroy() {
  DestroyImmediate(mMesh);
  MeshRenderer::OnDestroy();
}

void SkeletonAnimation::OnSkeletonCreated() {
  // A material that someone else set stays; only a missing one or that of the previous asset is
  // replaced.
  if (const Ref<Material> material = GetSharedMaterial(); !material || material == mAssetMaterial) {
    mAssetMaterial = &GetSkeletonDataAsset()->GetMaterial();
    SetSharedMaterial(mAssetMaterial);
  }
}

void SkeletonAnimation::OnPoseChanged() {
  BuildVertices(mVertices);
  mIndices.clear();
  for (uint32_t first = 0; first < mVertices.size(); first += 4) {
    // Two triangles share a diagonal: the second quad gives 4, 5, 6 and 6, 7, 4.
    mIndices.insert(mIndices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  if (!mMesh) {
    mMesh = Create<Mesh>();
  }
  mMesh->Assign(mVertices, mIndices, VertexChannels::COLOR | VertexChannels::UV0);
}

Bounds SkeletonAnimation::ComputeLocalBounds() const {
  return mMesh ? mMesh->GetBounds() : Bounds();
}

void SkeletonAnimation::Submit(const CameraView& /*view*/, DrawList& list) {
  const Ref<SkeletonDataAsset> asset = GetSkeletonDataAsset();
  if (mMesh && asset) {
    DrawItem item = MakeItem(*mMesh);
    item.texture = asset->texture;
    SubmitSlots(item, list);
  }
}

}  // namespace gannet
