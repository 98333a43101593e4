#pragma once

#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/Renderer.h"

namespace gannet {

// Names the mesh that the mesh renderer on the same object draws.
class MeshFilter final : public Component {
public:
  Ref<Mesh> sharedMesh;
};

// Draws the mesh of its object's mesh filter.
class MeshRenderer : public Renderer {
protected:
  Bounds ComputeLocalBounds() const override;
  void Submit(const CameraView& view, DrawList& list) override;

private:
  Mesh* FindMesh() const;

  mutable Ref<MeshFilter> mFilter;
};

}  // namespace gannet
