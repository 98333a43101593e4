#pragma once

#include "platform/render/pipeline/CameraView.h"
#include "platform/render/pipeline/DrawList.h"

namespace gannet {

// Something other than a renderer that has draws for cameras, such as the UI's canvases. It joins
// with `RenderPipeline::AddSource`. To add draws: `list.Begin(order)`, then `list.Add(item)`.
class DrawSource {
public:
  virtual ~DrawSource() = default;

  // Before a frame or a single camera is drawn. Only this may run Lua or change the scene.
  virtual void PrepareDraws() {}

  // For each camera, in world space.
  virtual void CollectDraws(const CameraView& /*view*/, DrawList& /*list*/) {}

  // Drawn over all cameras, in screen pixels from the bottom left.
  virtual void CollectOverlayDraws(DrawList& /*list*/) {}
};

}  // namespace gannet
