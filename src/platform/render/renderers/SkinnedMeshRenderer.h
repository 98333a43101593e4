#pragma once

#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/Renderer.h"

namespace gannet {

// Draws a mesh bent by bones, on the device. Its bounds follow the bones unless they were set.
class SkinnedMeshRenderer final : public Renderer {
public:
  Ref<Mesh> sharedMesh;
  // One for each of the mesh's bind poses. A missing one stays in its bind pose. A mesh of more
  // than MAX_BONES bones is drawn in runs, each with its own palette of them.
  std::vector<Ref<Transform>> bones;

private:
  Bounds ComputeLocalBounds() const override;
  void Submit(const CameraView& view, DrawList& list) override;
  // From mesh space to the object's; none for a mesh without a skin.
  std::span<const Matrix4x4> Pose(const Mesh& mesh) const;

  mutable std::vector<Matrix4x4> mPose;
  std::vector<Matrix4x4> mPalettePoses;  // those of each palette in turn
};

}  // namespace gannet
