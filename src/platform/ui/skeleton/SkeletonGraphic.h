#pragma once

#include "platform/anim/skeleton/SkeletonHost.h"
#include "platform/ui/graphics/Graphic.h"

namespace gannet {

// A 2D skeleton drawn by a canvas, with its origin at the pivot and one unit to a pixel. The
// graphic's colour tints it.
class SkeletonGraphic final : public MaskableGraphic, public SkeletonHost {
public:
  Ref<Texture> GetMainTexture() override;

private:
  void Awake() override;
  void Update() override { Advance(Time::DeltaTime()); }
  void OnSkeletonCreated() override { SetMaterialDirty(); }
  void OnPoseChanged() override { SetVerticesDirty(); }
  void OnPopulateMesh(VertexStream& mesh) override;

  std::vector<Vertex> mVertices;
};

}  // namespace gannet
