/*
 * Draws whatever mesh the object's mesh filter names at that moment; without a filter or a mesh it
 * draws nothing and its bounds are empty.
 */
#include "platform/render/renderers/MeshRenderer.h"

namespace gannet {

Bounds MeshRenderer::ComputeLocalBounds() const {
  const Mesh* mesh = FindMesh();
  return mesh ? mesh->GetBounds() : Bounds();
}

void MeshRenderer::Submit(const CameraView& /*view*/, DrawList& list) {
  if (Mesh* mesh = FindMesh()) {
    SubmitSlots(MakeItem(*mesh), list);
  }
}

// Only the filter is remembered, so a new sharedMesh shows at the next draw.
Mesh* MeshRenderer::FindMesh() const {
  if (!mFilter) {
    mFilter = GetComponent<MeshFilter>();
  }
  return mFilter ? mFilter->sharedMesh.Get() : nullptr;
}

}  // namespace gannet
