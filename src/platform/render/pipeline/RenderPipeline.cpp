#include "platform/render/pipeline/RenderPipeline.h"

#include <climits>

#include "platform/assets/Resources.h"
#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/host/Screen.h"
#include "platform/host/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/SharedAsset.h"
#include "platform/render/pipeline/CameraRenderer.h"
#include "platform/render/pipeline/DrawSource.h"
#include "platform/render/pipeline/Painter.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Time.h"

namespace gannet {
namespace {

void Collect(const CameraView& view, DrawList& list);

struct Pipeline {
  std::vector<DrawSource*> sources;
  Ref<RenderPipelineAsset> asset;
  Ref<RenderTexture> screen;
  // The window, when the screen is a texture of another size.
  Ref<RenderTexture> window;
  CameraRenderer cameraRenderer{Collect};
  DrawList overlay;
  std::vector<Ref<Camera>> baseCameras;
  bool isDrawing = false;
  // Nothing of this frame has been drawn yet.
  bool isBehind = true;
  // The window has been shown since it was drawn, and its buffers hold nothing.
  bool isWindowShown = false;
  // What the window showed last, while scripts read the window between frames.
  Ref<RenderTexture> shown;
  bool isShownKept = false;
  int windowReadInFrame = INT_MIN / 2;
};

Pipeline& State() {
  return Immortal<Pipeline>();
}

// Kept, like every colour format, with eight bits a channel; without alpha, like the window.
constexpr RenderTextureFormat SCREEN_FORMAT = RenderTextureFormat::RGB565;

// How long the window's picture is kept at each present after the last time it was read.
constexpr int KEEP_SHOWN_FRAMES = 30;

RenderTexture& WindowTarget(Vector2Int size) {
  Ref<RenderTexture>& window = State().window;
  if (window && window->GetSize() != Vector2(size)) {
    DestroyImmediate(window);
  }
  return SharedAsset(window, "Window",
                     [size] { return RenderTexture::ForWindow(size.x, size.y, SCREEN_FORMAT); });
}

void Collect(const CameraView& view, DrawList& list) {
  list.Reset(view);
  if (view.camera != nullptr) {
    for (Renderer* renderer : Renderer::AllEnabled()) {
      renderer->CollectDraws(view, list);
    }
  }
  for (DrawSource* source : State().sources) {
    view.camera ? source->CollectDraws(view, list) : source->CollectOverlayDraws(list);
  }
  list.Finish();
}

// Runs the action as the one drawing that is going on, after the sources have got ready.
template <class Function>
void WhileDrawing(Function action) {
  Pipeline& state = State();
  if (state.isDrawing) {
    throw InvalidOperationException("Cannot start drawing while a camera is being drawn");
  }
  const ScopedValue drawing(state.isDrawing, true);
  for (size_t i = 0; i < state.sources.size(); ++i) {
    LogExceptions([&] { state.sources[i]->PrepareDraws(); });
  }
  action();
}

const std::vector<Ref<Camera>>& ListBaseCameras() {
  std::vector<Ref<Camera>>& cameras = State().baseCameras;
  cameras.clear();
  for (Camera* camera : Camera::AllEnabled()) {
    if (camera->renderType != CameraRenderType::Overlay) {
      cameras.push_back(camera);
    }
  }
  std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) {
    return std::tuple(!camera->targetTexture, Clamp(camera->depth, -1e30f, 1e30f),
                      camera->GetInstanceID());
  });
  return cameras;
}

void DrawOneCamera(Camera& camera) {
  const Ref<RenderPipelineAsset> asset = RenderPipeline::GetAsset();
  RenderTexture& target =
      camera.targetTexture ? *camera.targetTexture : RenderPipeline::ScreenTexture();
  State().cameraRenderer.Draw(camera, target, *asset);
}

void DrawOverlay() {
  const CameraView view(Screen::Size());
  DrawList& list = State().overlay;
  Collect(view, list);
  if (list.Opaque().empty() && list.Transparent().empty()) {
    return;
  }
  RenderTexture& screen = RenderPipeline::ScreenTexture();
  // The window has a stencil buffer of its own.
  std::optional<TemporaryTexture> stencil;
  if (!screen.IsWindow()) {
    stencil.emplace(Screen::Width(), Screen::Height(), RenderTextureFormat::Depth);
  }
  Painter& painter = Painter::Get();
  painter.SetView(view);
  painter.SetTarget(screen, stencil ? stencil->Get() : nullptr);
  painter.Clear(std::nullopt, true);
  painter.Draw(list.Opaque());
  painter.Draw(list.Transparent());
}

// Clears the screen once a frame, before the first camera that draws into it, so that the
// camera's own clear joins this one.
class ScreenClear {
public:
  void Before(const Camera* camera) {
    if (!mIsDone && (camera == nullptr || !camera->targetTexture)) {
      mIsDone = true;
      Painter::Get().SetTarget(RenderPipeline::ScreenTexture(), nullptr);
      Painter::Get().Clear(Color::BLACK, true);
    }
  }

private:
  bool mIsDone = false;
};

bool AnyCameraIsListenedTo() {
  return std::ranges::any_of(Camera::AllEnabled(),
                             [](const Camera* camera) { return bool{camera->onRenderImage}; });
}

// Keeps what the window is about to show, while scripts read the window between frames.
void KeepShown(RenderTexture& screen) {
  Pipeline& state = State();
  state.isShownKept = false;
  if (!screen.IsWindow() || Time::FrameCount() - state.windowReadInFrame > KEEP_SHOWN_FRAMES) {
    DestroyImmediate(state.shown);
    return;
  }
  if (state.shown && state.shown->GetSize() != screen.GetSize()) {
    DestroyImmediate(state.shown);
  }
  RenderTexture& shown = SharedAsset(state.shown, "Shown", [&screen] {
    return Create<RenderTexture>(screen.GetWidth(), screen.GetHeight(), 0, SCREEN_FORMAT);
  });
  GraphicsDevice::Get().Copy(screen.OnDevice(), screen.GetPixelRect(), shown.OnDevice(),
                             shown.GetPixelRect());
  state.isShownKept = true;
}

// Gives the window back what it showed, or draws it anew.
void RestoreShown(RenderTexture& window) {
  Pipeline& state = State();
  if (state.isShownKept && state.shown && state.shown->GetSize() == window.GetSize()) {
    GraphicsDevice::Get().Copy(state.shown->OnDevice(), state.shown->GetPixelRect(),
                               window.OnDevice(), window.GetPixelRect());
    state.isWindowShown = false;
  } else {
    // Not kept, as the window had not been read lately: drawn anew, from the scene as it is now.
    RenderPipeline::DrawFrame();
  }
}

}  // namespace

void RenderPipeline::AddSource(DrawSource& source) {
  State().sources.push_back(&source);
}

Ref<RenderPipelineAsset> RenderPipeline::GetAsset() {
  Ref<RenderPipelineAsset>& asset = State().asset;
  if (!asset) {
    SetAsset(Resources::Load<RenderPipelineAsset>("RenderPipeline"));
  }
  if (!asset) {
    asset = Create<RenderPipelineAsset>();
    asset->renderers.push_back(std::make_shared<RendererData>());
  }
  return asset;
}

void RenderPipeline::SetAsset(RenderPipelineAsset* asset) {
  State().cameraRenderer.DisposeFeatures();
  State().asset = asset;
}

void RenderPipeline::RunFrame() {
  Pipeline& state = State();
  state.isBehind = true;
  RenderTexture::TrimTemporaries();
  if (Window::IsOpen() || AnyCameraIsListenedTo()) {
    DrawFrame();
  }
  if (Window::IsOpen()) {
    GraphicsDevice& device = GraphicsDevice::Get();
    RenderTexture& screen = ScreenTexture();
    if (!screen.IsWindow()) {
      // The screen has been given a size of its own, and is shown scaled.
      const Vector2Int size = Window::PixelSize();
      device.Copy(screen.OnDevice(), screen.GetPixelRect(), WindowTarget(size).OnDevice(),
                  {0, 0, size.x, size.y});
    }
    KeepShown(screen);
    device.Flush();
    Window::Present();
    // What the window showed is gone from its buffers; render textures keep theirs.
    state.isWindowShown = screen.IsWindow();
  }
}

void RenderPipeline::DrawFrame() {
  WhileDrawing([] {
    State().isBehind = false;
    State().isWindowShown = false;
    ScreenClear screenClear;
    for (const Ref<Camera>& camera : ListBaseCameras()) {
      if (camera && camera->IsActiveAndEnabled()) {
        screenClear.Before(camera);
        LogExceptions([&camera] { DrawOneCamera(*camera); });
      }
    }
    screenClear.Before(nullptr);
    DrawOverlay();
  });
}

void RenderPipeline::DrawCamera(Camera& camera) {
  WhileDrawing([held = Ref<Camera>(&camera)] { DrawOneCamera(*held); });
}

void RenderPipeline::CatchUp() {
  if (State().isBehind && !State().isDrawing) {
    DrawFrame();
  }
}

void RenderPipeline::CatchUpFor(const Texture& texture) {
  Pipeline& state = State();
  if (state.isDrawing) {
    return;
  }
  const auto drawsIt = [&texture](Camera* camera) {
    return camera->targetTexture.Get() == &texture;
  };
  const bool isScreen = &texture == state.screen.Get();
  if (state.isBehind && (isScreen || std::ranges::any_of(Camera::AllEnabled(), drawsIt))) {
    DrawFrame();
  } else if (isScreen && state.isWindowShown) {
    state.windowReadInFrame = Time::FrameCount();
    RestoreShown(*state.screen);
  }
}

RenderTexture& RenderPipeline::ScreenTexture() {
  Pipeline& state = State();
  // Drawn straight into the window unless it has been given a size of its own.
  const bool isWindow = Window::IsOpen() && Vector2(Window::PixelSize()) == Screen::Size();
  if (state.screen &&
      (state.screen->GetSize() != Screen::Size() || state.screen->IsWindow() != isWindow)) {
    DestroyImmediate(state.screen);
  }
  return SharedAsset(state.screen, "Screen", [&state, isWindow] {
    state.isBehind = !state.isDrawing;
    return isWindow ? RenderTexture::ForWindow(Screen::Width(), Screen::Height(), SCREEN_FORMAT)
                    : Create<RenderTexture>(Screen::Width(), Screen::Height(), 0, SCREEN_FORMAT);
  });
}

int RenderPipeline::CountDrawCalls() {
  int count = 0;
  WhileDrawing([&count] {
    for (const Ref<Camera>& camera : ListBaseCameras()) {
      count += State().cameraRenderer.CountDrawCalls(*camera);
    }
    Collect(CameraView(Screen::Size()), State().overlay);
    count += State().overlay.CountDrawCalls();
  });
  return count;
}

}  // namespace gannet
