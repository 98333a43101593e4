#pragma once

#include <span>

#include "platform/render/pipeline/DrawList.h"
#include "platform/render/pipeline/RendererFeature.h"

namespace gannet {

// Draws one base camera at a time, with its stack, passes and effects. The pipeline has one.
class CameraRenderer {
public:
  using Collector = void (*)(const CameraView& view, DrawList& list);

  // `collect` fills the list with what a view sees.
  explicit CameraRenderer(Collector collect) : mCollect(collect) {}

  // Into the camera's rectangle of the target.
  void Draw(Camera& camera, RenderTexture& target, RenderPipelineAsset& asset);
  int CountDrawCalls(Camera& camera);
  // They are created again if they are used again.
  void DisposeFeatures();

private:
  void DrawThroughCopy(Camera& camera, RenderTexture& target, const PixelRect& area);
  void DrawStack(Camera& camera, RenderTexture& color, const PixelRect& area);
  void DrawOne(Camera& camera, float aspect, RenderTexture& color, RenderTexture* depth,
               const PixelRect& area);
  bool ReadsPicture(const Camera& camera) const;
  const RendererData* RendererOf(const Camera& camera) const;
  void QueuePasses(RenderContext& context);
  void RunPassesBefore(RenderPassEvent event, const RenderContext& context);
  bool IsAskedFor(RenderPassInput input) const;

  Collector mCollect;
  DrawList mList;
  Ref<RenderPipelineAsset> mAsset;
  std::vector<std::shared_ptr<RendererFeature>> mCreatedFeatures;
  std::vector<RenderPass*> mPasses;
  size_t mPassesRun = 0;
};

}  // namespace gannet
