/*
 * Declares a renderer feature that owns a single fog pass and passes its settings on to it.
 */
#pragma once

#include "platform/render/materials/Material.h"
#include "platform/render/pipeline/RendererFeature.h"

namespace gannet {

// Draws each camera's picture through a fog material, as the camera's `FogVolme` says.
class FogFeature final : public RendererFeature {
public:
  class FogPass final : public RenderPass {
  public:
    void Execute(const RenderContext& context) override;

    // Overwritten from the feature's own fields each time passes are added, so set the materials
    // there.
    Ref<Material> distanceMaterial;
    Ref<Material> highMaterial;

  private:
    // Names of the properties that Execute fills in on whichever material it picks.
    PropertyId mColorId = "_FogColor";
    PropertyId mIntensityId = "_FogIntensity";
    PropertyId mBeginId = "_FogBegin";
    PropertyId mEndId = "_FogEnd";
  };

  void Create() override { mPass.renderPassEvent = PassEvent; }
  void AddRenderPasses(RenderContext& context) override;
  bool AddsPassesFor(const Camera& camera) const override;

  // Read only in Create, so a later change has no effect until that runs again.
  RenderPassEvent PassEvent = RenderPassEvent::BeforeRenderingPostProcessing;
  Ref<Material> distanceMaterial;
  Ref<Material> highMaterial;

private:
  FogPass mPass;
};

}  // namespace gannet
