#pragma once

#include "platform/render/pipeline/RendererFeature.h"

namespace gannet {

class DrawSource;

// Draws the cameras and the overlay onto the screen: straight into the window's framebuffer, or
// into a texture when there is no window or the screen's size is not the window's. A headless frame
// draws nothing until somebody asks for its pixels. Each frame is drawn once: a render texture
// keeps its pixels, and the window, whose buffers are lost once shown, is given back a copy of what
// it showed while scripts read it between frames, and is drawn anew only when there is no such
// copy.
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

  // Draws the frame if it was skipped, so that the cameras' targets can be read.
  static void CatchUp();
  // Makes the texture ready to be read or drawn on: it draws the frame if it was skipped and would
  // draw into the texture, and gives the window back the picture it has shown.
  static void CatchUpFor(const Texture& texture);
  // The window's framebuffer, which is read back and copied from but not sampled, or a texture.
  static RenderTexture& ScreenTexture();

  // Of a frame drawn now, without features' passes. It needs no device.
  static int CountDrawCalls();
};

}  // namespace gannet
