#pragma once

#include "platform/render/pipeline/RendererFeature.h"
#include "platform/render/textures/RenderTexture.h"

namespace gannet {

// Copies the camera's picture into a texture of its own, which every shader can then read.
class DistortionPass final : public RenderPass {
public:
  static constexpr const char* k_GlobalFullSceneColorTexture = "_GlobalFullSceneColorTexture";

  // Makes the copy anew only when it no longer fits the target.
  void Setup(const RenderTexture& target, float downSample);
  void Execute(const RenderContext& context) override;
  void Dispose() { DestroyImmediate(m_tmpRT); }

private:
  Ref<RenderTexture> m_tmpRT;
};

// Gives distortion materials (heat haze, water) the scene behind them. Those that are drawn before
// the injection point see the copy of the picture before.
class DistortionFeature final : public RendererFeature {
public:
  enum class InjectionPoint {
    BeforeRenderingTransparents = 450,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
  };

  void Create() override;
  void AddRenderPasses(RenderContext& context) override;
  void Dispose() override { mPass.Dispose(); }

  InjectionPoint injectionPoint = InjectionPoint::BeforeRenderingPostProcessing;
  float downSample = 1;  // divides the copy's width and height; at least 1
  RenderPassInput requirements = RenderPassInput::Color;
  // Kept for content; the runtime has no editor cameras.
  bool disableInSceneView = true;

private:
  DistortionPass mPass;
};

}  // namespace gannet
