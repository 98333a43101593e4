#pragma once

#include <vector>

#include "platform/render/textures/RenderTexture.h"

namespace gannet {

class Camera;
class RenderPass;

// When a pass runs within a camera. Numbers in between are allowed.
enum class RenderPassEvent {
  BeforeRendering = 0,
  BeforeRenderingOpaques = 250,
  AfterRenderingOpaques = 300,
  BeforeRenderingTransparents = 450,
  AfterRenderingTransparents = 500,
  BeforeRenderingPostProcessing = 550,
  AfterRenderingPostProcessing = 600,
  AfterRendering = 1000,
};

// Bits for what a pass reads: "_CameraDepthTexture" and "_CameraOpaqueTexture".
enum class RenderPassInput { None = 0, Depth = 1, Color = 4 };

// One camera's turn, as features and passes see it.
struct RenderContext {
  // The pass must live until the camera has drawn.
  void EnqueuePass(RenderPass& pass) { passes.push_back(&pass); }

  Camera& camera;
  // Exactly the size of the camera's pixel rectangle when a pass has work for the camera; else
  // it may be the window.
  RenderTexture& colorTarget;
  std::vector<RenderPass*>& passes;
};

// A step of its own in a camera's drawing. Passes of one event run in the order they were queued.
class RenderPass {
public:
  virtual ~RenderPass() = default;

  // An exception is logged and the camera goes on. It must not run Lua or change the scene.
  virtual void Execute(const RenderContext& context) = 0;

  RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
  RenderPassInput input = RenderPassInput::None;
};

// Adds passes to every camera that uses the renderer which lists it.
class RendererFeature : public Bindable {
public:
  // Before its first use, and when the pipeline lets it go.
  virtual void Create() = 0;
  virtual void Dispose() {}

  virtual void AddRenderPasses(RenderContext& context) = 0;
  // Whether its passes have work for the camera now. A pass may read the camera's colour target,
  // so a camera that one has work for draws through a texture, not straight into the window.
  virtual bool AddsPassesFor(const Camera& /*camera*/) const { return true; }

  bool isActive = true;
};

// One way of drawing, which a camera chooses by its `rendererIndex`.
class RendererData final : public Bindable {
public:
  std::vector<std::shared_ptr<RendererFeature>> rendererFeatures;

  // Kept for callers; this renderer draws no shadow maps.
  bool shadowTransparentReceive = true;
};

// The renderers of the project.
class RenderPipelineAsset final : public Asset {
public:
  std::vector<std::shared_ptr<RendererData>> renderers;
};

}  // namespace gannet
