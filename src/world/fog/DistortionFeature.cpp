/*
 * Copies the camera's color target into a texture kept between frames and publishes it to shaders
 * as a global. Create sets when the pass runs and what input it needs. AddRenderPasses calls Setup
 * before enqueuing, so the copy exists by the time Execute blits into it.
 */
#include "world/fog/DistortionFeature.h"

#include "platform/render/pipeline/CommandBuffer.h"

namespace gannet {

void DistortionPass::Setup(const RenderTexture& target, float downSample) {
  // Divisors below 1 count as 1. A 1920 by 1080 target divided by 2 gives 960 by 540.
  const Vector2 size = target.GetSize() / (downSample > 1 ? downSample : 1);
  // A tiny target could round to zero, hence the minimum of one pixel.
  const int width = std::max(RoundToInt(size.x), 1);
  const int height = std::max(RoundToInt(size.y), 1);
  if (!m_tmpRT || m_tmpRT->GetWidth() != width || m_tmpRT->GetHeight() != height ||
      m_tmpRT->GetFormat() != target.GetFormat()) {
    Dispose();
    m_tmpRT = Create<RenderTexture>(width, height, 0, target.GetFormat());
    m_tmpRT->SetName("_DistortionTmpRT");
  }
  m_tmpRT->filterMode = FilterMode::Point;
  m_tmpRT->wrapMode = TextureWrapMode::Repeat;
}

void DistortionPass::Execute(const RenderContext& context) {
  static const PropertyId SCENE_COLOR = k_GlobalFullSceneColorTexture;
  const CommandBuffer::Pooled commands = CommandBuffer::Get("FullscreenDistortionPass");
  commands->Blit(&context.colorTarget, m_tmpRT.Get());
  commands->SetGlobalTexture(SCENE_COLOR, m_tmpRT.Get());
  commands->Execute();
}

void DistortionFeature::Create() {
  mPass.renderPassEvent = static_cast<RenderPassEvent>(injectionPoint);
  mPass.input = requirements;
}

void DistortionFeature::AddRenderPasses(RenderContext& context) {
  mPass.Setup(context.colorTarget, downSample);
  context.EnqueuePass(mPass);
}

}  // namespace gannet
