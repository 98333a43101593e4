#pragma once

#include "platform/render/pipeline/DrawSource.h"

namespace gannet {

// Hands the root canvases to the render pipeline: overlays over everything, camera-space ones to
// their own camera, and those in the world to any camera that sees their layer.
class CanvasDrawSource final : public DrawSource {
public:
  void PrepareDraws() override;
  void CollectDraws(const CameraView& view, DrawList& list) override;
  void CollectOverlayDraws(DrawList& list) override;
};

}  // namespace gannet
