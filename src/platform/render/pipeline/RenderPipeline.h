#pragma once

#include "platform/render/pipeline/RendererFeature.h"

namespace gannet {

class DrawSource;

// Draws the cameras and the overlay onto the screen: straight into the window's framebuffer, or
// into a texture when there is no window or the screen's size is not the window's. A headless frame
// draws nothing until somebody asks for its pixels.
class RenderPipeline {
public:
  // The source must stay as long as the process.
  static void AddSource(DrawSource& source);

  // At first the built-in resource "RenderPipeline", or else one renderer without features.
  static Ref<RenderPipelineAsset> GetAsset();
  static void SetAsset(RenderPipelineAsset* asset);

  // For the frame loop.
  static void RunFrame();

  static void DrawFrame();
  static void DrawCamera(Camera& camera);

  // Draws the frame if it was skipped, so that the screen and cameras' targets can be read.
  static void CatchUp();
  // The same, but only when a frame would draw into this texture.
  static void CatchUpFor(const Texture& texture);
  // The window's framebuffer, which is read back and copied from but not sampled, or a texture.
  static RenderTexture& ScreenTexture();

  // Of a frame drawn now, without features' passes. It needs no device.
  static int CountDrawCalls();
};

}  // namespace gannet
