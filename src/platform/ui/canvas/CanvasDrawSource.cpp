/*
 * Submits the enabled root canvases, overlays in one pass and the others for each camera view. The
 * canvas update runs in PrepareDraws, and each wanted root is refreshed again just before it is
 * submitted.
 */
#include "platform/ui/canvas/CanvasDrawSource.h"

#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasBatches.h"
#include "platform/ui/canvas/CanvasUpdate.h"

namespace gannet {
namespace {

// Batches are refreshed at the last moment, since scripts can run between two cameras.
template <class Test>
void SubmitRoots(DrawList& list, Test isWanted) {
  for (const Canvas* canvas : Canvas::AllEnabled()) {
    // Nested canvases are left out because the submission of their root reaches them.
    if (canvas->IsRootCanvas() && isWanted(*canvas)) {
      canvas->Batches().Refresh();
      canvas->Batches().Submit(list);
    }
  }
}

}  // namespace

void CanvasDrawSource::PrepareDraws() {
  CanvasUpdate::Run();
}

void CanvasDrawSource::CollectDraws(const CameraView& view, DrawList& list) {
  SubmitRoots(list, [&view](const Canvas& canvas) {
    // The layer must be visible in both cases; outside world space the camera must also be the
    // canvas's own.
    return !canvas.IsOverlay() && view.SeesLayer(canvas.GetGameObject().GetLayer()) &&
           (canvas.GetRenderMode() == RenderMode::WorldSpace ||
            canvas.GetWorldCamera().Get() == view.camera);
  });
}

void CanvasDrawSource::CollectOverlayDraws(DrawList& list) {
  SubmitRoots(list, [](const Canvas& canvas) { return canvas.IsOverlay(); });
}

}  // namespace gannet
