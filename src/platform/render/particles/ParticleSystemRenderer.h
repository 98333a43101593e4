#pragma once

#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/renderers/Renderer.h"

namespace gannet {

// Draws the particles of the system on its object as squares that face the camera, in one call.
class ParticleSystemRenderer final : public Renderer {
public:
  ParticleSystemRenderer();

  Bounds GetBounds() const override;

private:
  Bounds ComputeLocalBounds() const override;
  void Submit(const CameraView& view, DrawList& list) override;
  void OnDestroy() override;
  ParticleSystem* FindSystem() const;

  mutable Ref<ParticleSystem> mSystem;
  Ref<Mesh> mQuads;
};

}  // namespace gannet
