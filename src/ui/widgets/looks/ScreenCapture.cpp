/*
 * Takes a picture of the screen, or of the UI camera alone, and puts it into the materials of
 * listed renderers. Do starts a coroutine that drops the old picture, waits if it must, takes the
 * new one, shows it and calls back. The picture stays in savedTex until Clear or the next capture.
 */
#include "ui/widgets/looks/ScreenCapture.h"

#include "platform/base/Scope.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/pipeline/Graphics.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/render/textures/Texture2D.h"
#include "ui/core/tools/XUITools.h"

namespace gannet {

namespace {

void CoverScreenWithParticles(const Renderer& renderer) {
  const Ref<ParticleSystem> particles = renderer.GetComponent<ParticleSystem>();
  // Only particles with a separate size for each axis can take the screen's width and height.
  if (particles && particles->startSize3D) {
    particles->startSizeXYZ = {Screen::Size(), 1};
  }
}

}  // namespace

void RenderOnce(Camera& camera, RenderTexture& target) {
  // A pooled texture holds its last user's picture, and a camera need not clear it.
  Graphics::Blit(&Texture2D::Clear(), &target);
  // The camera's own target comes back when the scope ends, even if rendering throws.
  const ScopedValue redirected(camera.targetTexture, &target);
  camera.Render();
}

void ScreenToRenderer::Do(Action onFinish, bool fixParticalRenderSize) {
  StartCoroutine(Capture(std::move(onFinish), fixParticalRenderSize));
}

// The callback is taken by value, because the coroutine can outlive the call that started it.
Task ScreenToRenderer::Capture(Action onFinish, bool fixParticalRenderSize) {
  Clear();
  if (sTRenders.empty()) {
    // With no renderers listed nothing is captured, and the callback does not run.
    co_return;
  }
  if (CaptureType != ScreenCaptureType::UI) {
    // A screenshot needs the finished frame. The UI picture is rendered on the spot, so it need
    // not wait.
    co_await EndOfFrame();
  }
  TakePicture();
  ShowPicture(fixParticalRenderSize);
  onFinish();
}

void ScreenToRenderer::TakePicture() {
  Clear();  // Another capture may have ended meanwhile.
  if (CaptureType != ScreenCaptureType::UI) {
    savedTex = Graphics::CaptureScreenshotAsTexture();
  } else if (Camera* camera = XUITools::GetUICamera()) {
    const Ref<RenderTexture> picture = RenderTexture::GetTemporary(
        Screen::Width(), Screen::Height(), 0, RenderTextureFormat::ARGB32);
    // It is stored before rendering, so that Clear can still give it back if the render fails.
    savedTex = picture;
    RenderOnce(*camera, *picture);
  }
}

void ScreenToRenderer::ShowPicture(bool fixParticalRenderSize) {
  for (STRenderInfo& entry : sTRenders) {
    if (!entry.render) {
      // The renderer found is kept in the entry, so later captures do not search again.
      entry.render = GetComponentInChildren<Renderer>(true);
    }
    entry.Show(savedTex);
    if (fixParticalRenderSize && entry.render) {
      CoverScreenWithParticles(*entry.render);
    }
  }
}

void ScreenToRenderer::Clear() {
  const Ref<Texture> picture = std::exchange(savedTex, nullptr);
  // The two kinds of picture end differently: a pooled texture goes back to its pool, while a
  // screenshot is destroyed.
  if (const Ref<RenderTexture> temporary = picture.As<RenderTexture>()) {
    RenderTexture::ReleaseTemporary(temporary);
  } else {
    DestroyImmediate(picture);
  }
}

void ScreenToRT::Do() {
  if (texteure) {
    Graphics::Blit(nullptr, texteure);
  }
}

}  // namespace gannet
