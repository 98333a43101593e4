/*
 * Draws a base camera and the overlays stacked on it into a rectangle of a target, either directly
 * or through a temporary picture that is copied over at the end. Both ways meet in DrawStack,
 * which clears and then hands one camera after another to DrawOne. There the render passes are
 * queued and sorted, the draws are collected, and the two are interleaved by event. The pass
 * queue, its progress counter and the draw list are members refilled for each camera, so one
 * camera must be finished before the next begins.
 */
#include "platform/render/pipeline/CameraRenderer.h"

#include "platform/base/Console.h"
#include "platform/render/Camera.h"
#include "platform/render/pipeline/Painter.h"
#include "platform/render/volumes/Bloom.h"
#include "platform/scene/Frame.h"

namespace gannet {
namespace {

// A copy of the colours or the depth drawn so far, which shaders read under a global name until
// the scope ends.
class PublishedCopy {
public:
  PublishedCopy(PropertyId name, RenderTexture& source)
      : mName(name), mCopy(source.GetWidth(), source.GetHeight(), source.GetFormat()) {
    if (source.GetFormat() == RenderTextureFormat::Depth) {
      GraphicsDevice::Get().CopyDepth(source.OnDevice(), (*mCopy).OnDevice());
    } else {
      Graphics::Blit(&source, mCopy.Get());
    }
    Shader::Globals().SetTexture(mName, mCopy.Get());
  }
  // The body runs before mCopy is destroyed, so the global name is cleared while the texture still
  // exists.
  ~PublishedCopy() { Shader::Globals().SetTexture(mName, nullptr); }

private:
  PropertyId mName;
  TemporaryTexture mCopy;
};

// The line waits for the next frame: a listener of the console may run Lua, which must not change
// the scene under a list of draws.
template <class Function>
void LogExceptionsLater(Function action) {
  try {
    action();
  } catch (const std::exception&) {
    // The captured pointer keeps the exception alive after this handler ends. Rethrowing it inside
    // LogExceptions lets that function handle it as if it had just been thrown.
    Frame::Post([error = std::current_exception()] {
      LogExceptions([&error] { std::rethrow_exception(error); });
    });
  }
}

bool ClearsColor(const Camera& camera) {
  return camera.clearFlags == CameraClearFlags::SolidColor ||
         camera.clearFlags == CameraClearFlags::Skybox;
}

// Stacks may hold empty references, disabled cameras or cameras of another type; these are skipped
// when drawing, counting and checking for reads alike.
bool DrawsAsOverlay(const Ref<Camera>& camera) {
  return camera && camera->IsActiveAndEnabled() && camera->renderType == CameraRenderType::Overlay;
}

}  // namespace

void CameraRenderer::Draw(Camera& camera, RenderTexture& target, RenderPipelineAsset& asset) {
  // RendererOf reads this member, so it must be set before ReadsPicture or QueuePasses runs.
  mAsset = &asset;
  const PixelRect area = camera.GetPixelRect();
  if (area.IsEmpty()) {
    return;
  }
  // Passes and effects read the picture as a texture of exactly the camera's size, and a listener
  // is given one; everything else draws straight into the target.
  const bool isWhole = area == target.GetPixelRect() && !target.IsWindow();
  // A camera on the left half of a 1920x1080 texture has an area of 960x1080 and is not whole, so
  // it takes the copy if something reads its picture. A camera that fills the same texture needs
  // the copy only for a listener.
  if (camera.onRenderImage || (!isWhole && ReadsPicture(camera))) {
    DrawThroughCopy(camera, target, area);
  } else {
    DrawStack(camera, target, area);
  }
}

// Collects each camera anew into mList and adds up the results, so it must not run while DrawOne
// still needs the list. Overlays use the base camera's aspect, as they do when drawn. Draws made
// by render passes are not counted.
int CameraRenderer::CountDrawCalls(Camera& camera) {
  const auto count = [this, aspect = camera.GetAspect()](Camera& drawn) {
    mCollect(CameraView(drawn, aspect), mList);
    return mList.CountDrawCalls();
  };
  int calls = count(camera);
  for (const Ref<Camera>& overlay : camera.cameraStack) {
    calls += DrawsAsOverlay(overlay) ? count(*overlay) : 0;
  }
  return calls;
}

void CameraRenderer::DisposeFeatures() {
  // The member is emptied before the first Dispose, and each call is guarded separately, so one
  // that throws does not keep the rest from being disposed.
  for (const auto& feature : std::exchange(mCreatedFeatures, {})) {
    LogExceptions([&feature] { feature->Dispose(); });
  }
}

void CameraRenderer::DrawThroughCopy(Camera& camera, RenderTexture& target, const PixelRect& area) {
  Painter& painter = Painter::Get();
  const TemporaryTexture picture(area.width, area.height, target.GetFormat());
  // A camera that does not clear colour draws over what the target already shows, so that part is
  // brought into the picture first.
  if (!ClearsColor(camera)) {
    painter.SetTarget(*picture, nullptr);
    painter.Copy(target, area);
  }
  // The picture holds nothing but the camera's area, so drawing covers its whole rectangle instead
  // of the offset one in the target.
  DrawStack(camera, *picture, (*picture).GetPixelRect());

  std::optional<TemporaryTexture> shown;
  if (camera.onRenderImage) {
    shown.emplace(area.width, area.height, target.GetFormat());
    // A listener that draws nothing, or fails, leaves the picture as it is.
    Graphics::Blit(picture.Get(), shown->Get());
    // The cameras' draws are finished here, so the error can be logged at once rather than in the
    // next frame.
    LogExceptions([&] { camera.onRenderImage(*picture, **shown); });
  }
  Texture& result = shown ? **shown : *picture;
  painter.SetTarget(target, nullptr, area);
  painter.Copy(result, result.GetPixelRect());
}

void CameraRenderer::DrawStack(Camera& camera, RenderTexture& color, const PixelRect& area) {
  std::optional<TemporaryTexture> borrowed;
  if (!color.IsWindow()) {
    // Sized like the whole colour target and not like the area, because both are bound together
    // and addressed with the same rectangle.
    borrowed.emplace(color.GetWidth(), color.GetHeight(), RenderTextureFormat::Depth);
  }
  RenderTexture* const depth = borrowed ? borrowed->Get() : nullptr;
  // Clearing acts on the bound target, so the target is set first. An empty background leaves the
  // colour alone and clears depth only.
  const auto clear = [&](std::optional<Color> background) {
    Painter::Get().SetTarget(color, depth, area);
    Painter::Get().Clear(background, true);
  };
  clear(ClearsColor(camera) ? std::optional(camera.backgroundColor) : std::nullopt);
  DrawOne(camera, camera.GetAspect(), color, depth, area);
  for (const Ref<Camera>& overlay : camera.cameraStack) {
    if (DrawsAsOverlay(overlay)) {
      if (overlay->clearDepth) {
        // Without this, the overlay is tested against the depth left by the cameras drawn before
        // it.
        clear(std::nullopt);
      }
      DrawOne(*overlay, camera.GetAspect(), color, depth, area);
    }
  }
}

void CameraRenderer::DrawOne(Camera& camera, float aspect, RenderTexture& color,
                             RenderTexture* depth, const PixelRect& area) {
  Painter& painter = Painter::Get();
  const CameraView view(camera, aspect);
  RenderContext context{camera, color, mPasses};
  // Must come before the first RunPassesBefore and IsAskedFor, which both read the queue it fills
  // and sorts.
  QueuePasses(context);
  mCollect(view, mList);
  painter.SetView(view);

  RunPassesBefore(RenderPassEvent::AfterRenderingOpaques, context);
  // Passes may have bound other targets, so the camera's own is set again after each group of
  // passes that precedes a draw.
  painter.SetTarget(color, depth, area);
  painter.Draw(mList.Opaque());

  // Taken after the opaque draws and held until the function returns, so the transparent draws and
  // the later passes can read them. They contain no transparent objects of this camera.
  std::optional<PublishedCopy> sceneDepth;
  std::optional<PublishedCopy> sceneColor;
  // Only the window lacks a depth texture, and what asks for one never draws straight into it.
  if (depth != nullptr && (camera.requiresDepthTexture || IsAskedFor(RenderPassInput::Depth))) {
    sceneDepth.emplace("_CameraDepthTexture", *depth);
  }
  if (camera.requiresColorTexture || IsAskedFor(RenderPassInput::Color)) {
    sceneColor.emplace("_CameraOpaqueTexture", color);
  }

  RunPassesBefore(RenderPassEvent::AfterRenderingTransparents, context);
  painter.SetTarget(color, depth, area);
  painter.Draw(mList.Transparent());

  RunPassesBefore(RenderPassEvent::AfterRenderingPostProcessing, context);
  if (camera.renderPostProcessing) {
    Volume::Blend<Bloom>(camera).Apply(color);
  }
  // The highest bound releases the passes that are still waiting.
  RunPassesBefore(RenderPassEvent{INT32_MAX}, context);
}

// Predicts, before anything is queued, whether the base camera or an overlay that will be drawn
// needs the picture as a texture. Its conditions must keep covering what DrawOne reads: a new
// reader there that is missing here would be given the target directly.
bool CameraRenderer::ReadsPicture(const Camera& camera) const {
  const auto reads = [this](const Camera& drawn) {
    const RendererData* renderer = RendererOf(drawn);
    const auto hasWork = [&drawn](const std::shared_ptr<RendererFeature>& feature) {
      return feature && feature->isActive && feature->AddsPassesFor(drawn);
    };
    return drawn.requiresColorTexture || drawn.requiresDepthTexture ||
           (drawn.renderPostProcessing && Volume::Blend<Bloom>(drawn).IsActive()) ||
           (renderer != nullptr && std::ranges::any_of(renderer->rendererFeatures, hasWork));
  };
  return reads(camera) || std::ranges::any_of(camera.cameraStack, [&](const Ref<Camera>& overlay) {
           return DrawsAsOverlay(overlay) && reads(*overlay);
         });
}

const RendererData* CameraRenderer::RendererOf(const Camera& camera) const {
  const auto& renderers = mAsset->renderers;
  // An index outside the list falls back to the first renderer: with two renderers, index 5 gives
  // renderer 0.
  const int index = InRange(renderers, camera.rendererIndex) ? camera.rendererIndex : 0;
  return renderers.empty() ? nullptr : renderers[index].get();
}

void CameraRenderer::QueuePasses(RenderContext& context) {
  mPasses.clear();
  mPassesRun = 0;
  const RendererData* renderer = RendererOf(context.camera);
  if (renderer == nullptr) {
    return;
  }
  for (const std::shared_ptr<RendererFeature>& feature : renderer->rendererFeatures) {
    if (!feature || !feature->isActive) {
      continue;
    }
    LogExceptionsLater([&] {
      // A feature is remembered only once Create has succeeded. If Create throws, its passes are
      // skipped this time and creation is tried again at the next queueing.
      if (std::ranges::count(mCreatedFeatures, feature) == 0) {
        feature->Create();
        mCreatedFeatures.push_back(feature);
      }
      feature->AddRenderPasses(context);
    });
  }
  // An insertion sort is stable without taking memory.
  for (auto next = mPasses.begin(); next != mPasses.end(); ++next) {
    // The upper bound places a pass behind those with an equal event, so they run in the order
    // they were added. Events 3, 1, 3 become 1, 3, 3 with the first 3 still ahead of the other.
    const auto place = std::ranges::upper_bound(mPasses.begin(), next, (*next)->renderPassEvent, {},
                                                &RenderPass::renderPassEvent);
    std::rotate(place, next, next + 1);
  }
}

// Continues where the previous call stopped, which works because the queue is sorted by event. The
// bound is exclusive: a pass whose event equals it waits for the next call. A pass that throws a
// standard exception still counts as run and is not repeated.
void CameraRenderer::RunPassesBefore(RenderPassEvent event, const RenderContext& context) {
  for (; mPassesRun < mPasses.size() && mPasses[mPassesRun]->renderPassEvent < event;
       ++mPassesRun) {
    LogExceptionsLater([&] { mPasses[mPassesRun]->Execute(context); });
  }
}

bool CameraRenderer::IsAskedFor(RenderPassInput input) const {
  return std::ranges::any_of(mPasses, [input](const RenderPass* pass) {
    // Inputs are combined as bits: a value of 6 matches 2 and 4, but not 1.
    return (static_cast<int>(pass->input) & static_cast<int>(input)) != 0;
  });
}

}  // namespace gannet
