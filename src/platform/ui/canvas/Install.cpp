#include "platform/base/Scope.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "platform/scene/Frame.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasDrawSource.h"
#include "platform/ui/canvas/CanvasUpdate.h"
#include "platform/ui/canvas/Types.h"
#include "platform/ui/graphics/TintFades.h"

namespace gannet {

void InstallCanvases() {
  // Early too, so that scripts which hear of a new screen size find the canvases at that size.
  Frame::AddSystem(FramePhase::Input, Canvas::FitRoots);
  Frame::AddSystem(FramePhase::Animation, TintFades::Advance);
  Frame::AddSystem(FramePhase::Canvas, CanvasUpdate::Run);
  RenderPipeline::AddSource(Immortal<CanvasDrawSource>());
}

}  // namespace gannet
