/*
 * Works out a matrix for each bone and hands them to the draw list with the mesh, which the device
 * then bends. Pose feeds both the bounds and the draws, and returns a view of a shared buffer that
 * its next call overwrites. A mesh with bone palettes is submitted once for each palette, with
 * just that palette's matrices and run of indices.
 */
#include "platform/render/renderers/SkinnedMeshRenderer.h"

#include "platform/scene/Transform.h"

namespace gannet {

Bounds SkinnedMeshRenderer::ComputeLocalBounds() const {
  if (!sharedMesh) {
    return {};
  }
  // Every vertex lies between the places where its bones would each put it.
  const std::span<const Matrix4x4> pose = Pose(*sharedMesh);
  std::optional<Bounds> all;
  for (size_t bone = 0; bone < pose.size(); ++bone) {
    // A bone without a reach adds nothing to the box; if none has one, the mesh's own bounds are
    // used.
    if (const std::optional<Bounds>& reach = sharedMesh->BoneBounds()[bone]) {
      const Bounds moved = reach->Transformed(pose[bone]);
      all = all.value_or(moved);
      all->Encapsulate(moved);
    }
  }
  return all.value_or(sharedMesh->GetBounds());
}

void SkinnedMeshRenderer::Submit(const CameraView& /*view*/, DrawList& list) {
  if (!sharedMesh) {
    return;
  }
  DrawItem item = MakeItem(*sharedMesh);
  const std::span<const Matrix4x4> pose = Pose(*sharedMesh);
  const std::span<const BonePalette> palettes = sharedMesh->BonePalettes();
  if (palettes.empty() || pose.empty()) {
    item.bones = pose;
    SubmitSlots(item, list);
    return;
  }
  // All palettes are laid out before any span is taken, because push_back may move the buffer.
  // Palettes of 3 and 2 bones then use matrices 0 to 2 and 3 to 4.
  mPalettePoses.clear();
  for (const BonePalette& palette : palettes) {
    for (const uint32_t bone : palette.bones) {
      mPalettePoses.push_back(bone < pose.size() ? pose[bone] : Matrix4x4(1));
    }
  }
  size_t first = 0;
  for (const BonePalette& palette : palettes) {
    item.bones = std::span(mPalettePoses).subspan(first, palette.bones.size());
    first += palette.bones.size();
    SubmitSlots(item, list, SubMesh{palette.firstIndex, palette.indexCount});
  }
}

std::span<const Matrix4x4> SkinnedMeshRenderer::Pose(const Mesh& mesh) const {
  const size_t drawn = mesh.BonePalettes().empty() ? MAX_BONES : mesh.bindPoses.size();
  mPose.resize(mesh.BoneWeights().empty() ? 0 : std::min(mesh.bindPoses.size(), drawn));
  const Matrix4x4 toLocal = GetTransform().WorldToLocal();
  for (size_t i = 0; i < mPose.size(); ++i) {
    const Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
    // Read from right to left: mesh space to the bone's, to the world, to the object's. MakeItem's
    // matrix then takes the result back to the world.
    mPose[i] = bone ? toLocal * bone->LocalToWorld() * mesh.bindPoses[i] : Matrix4x4(1);
  }
  return mPose;
}

}  // namespace gannet
