#pragma once

#include "platform/anim/skeleton/SkeletonHost.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace gannet {

// A 2D skeleton in the world, in its object's XY plane. It is its own mesh renderer.
class SkeletonAnimation final : public MeshRenderer, public SkeletonHost {
public:
  float UnitsPerPixel() const override;

private:
  void Awake() override { Initialize(false); }
  void Update() override { Advance(Time::DeltaTime()); }
  void OnDestroy() override;
  void OnSkeletonCreated() override;
  void OnPoseChanged() override;
  Bounds ComputeLocalBounds() const override;
  void Submit(const CameraView& view, DrawList& list) override;

  Ref<Mesh> mMesh;
  Ref<Material> mAssetMaterial;
  std::vector<Vertex> mVertices;
  std::vector<uint32_t> mIndices;
};

}  // namespace gannet
