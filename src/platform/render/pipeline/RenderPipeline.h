#pragma once

#include "platform/render/pipeline/RendererFeature.h"

namespace gannet {

class DrawSource;

// Draws the cameras and the overlay into the screen's texture, which the window then shows. A
// headless frame draws nothing until somebody asks for its pixels.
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
  static RenderTexture& ScreenTexture();

  // Of a frame drawn now, without features' passes. It needs no device.
  static int CountDrawCalls();
};

}  // namespace gannet
