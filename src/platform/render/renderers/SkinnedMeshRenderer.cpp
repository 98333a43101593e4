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
    if (const std::optional<Bounds>& reach = sharedMesh->BoneBounds()[bone]) {
      const Bounds moved = reach->Transformed(pose[bone]);
      all = all.value_or(moved);
      all->Encapsulate(moved);
    }
  }
  return all.value_or(sharedMesh->GetBounds());
}

void SkinnedMeshRenderer::Submit(const CameraView& /*view*/, DrawList& list) {
  if (sharedMesh) {
    DrawItem item = MakeItem(*sharedMesh);
    item.bones = Pose(*sharedMesh);
    SubmitSlots(item, list);
  }
}

std::span<const Matrix4x4> SkinnedMeshRenderer::Pose(const Mesh& mesh) const {
  mPose.resize(mesh.BoneWeights().empty() ? 0 : std::min<size_t>(mesh.bindPoses.size(), MAX_BONES));
  const Matrix4x4 toLocal = GetTransform().WorldToLocal();
  for (size_t i = 0; i < mPose.size(); ++i) {
    const Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
    mPose[i] = bone ? toLocal * bone->LocalToWorld() * mesh.bindPoses[i] : Matrix4x4(1);
  }
  return mPose;
}

}  // namespace gannet
