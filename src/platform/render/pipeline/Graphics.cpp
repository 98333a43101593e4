/*
 * Draws and reads pixels outside a camera's turn by handing the work to the one Painter. A blit
 * resolves null textures to the screen, has the pipeline bring both ends up to date, checks the
 * pass, and then covers the destination, by way of a temporary copy where a direct draw cannot
 * work. Screenshots read the screen texture back into a bitmap.
 */
#include "platform/render/pipeline/Graphics.h"

#include "platform/base/Files.h"
#include "platform/render/pipeline/Painter.h"
#include "platform/render/pipeline/RenderPipeline.h"

namespace gannet {
namespace {

// Without a material the pass is ignored and the painter copies, which also works when the source
// is the window.
void Cover(Texture& source, RenderTexture& destination, Material* material, int pass) {
  Painter& painter = Painter::Get();
  painter.SetTarget(destination, nullptr);
  if (material != nullptr) {
    painter.Cover(source, *material, pass);
  } else {
    painter.Copy(source, source.GetPixelRect());
  }
}

Bitmap ReadScreen() {
  RenderTexture& screen = RenderPipeline::ScreenTexture();
  return screen.ReadPixels(screen.GetPixelRect());
}

}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
  Texture& from = source ? *source : RenderPipeline::ScreenTexture();
  RenderTexture& to = destination ? *destination : RenderPipeline::ScreenTexture();
  RenderPipeline::CatchUpFor(from);
  RenderPipeline::CatchUpFor(to);
  // Checked before anything is drawn, so a bad pass raises with the destination's pixels not yet
  // covered.
  if (material != nullptr && pass != ALL_PASSES) {
    At(material->GetShader().Definition().passes, pass);
  }
  const auto* fromTarget = dynamic_cast<const RenderTexture*>(&from);
  const bool isFromWindow = fromTarget != nullptr && fromTarget->IsWindow();
  // A material samples its source, and the window can only be copied.
  if (&from == &to || (isFromWindow && material != nullptr)) {
    // Drawing a texture into itself would make the painter bind the clear texture in place of the
    // source, so the pixels go through a copy first.
    const TemporaryTexture copy(from.GetWidth(), from.GetHeight());
    Cover(from, *copy, nullptr, ALL_PASSES);
    Cover(*copy, to, material, pass);
  } else {
    Cover(from, to, material, pass);
  }
}

Ref<Texture2D> Graphics::CaptureScreenshotAsTexture() {
  return Create<Texture2D>(ReadScreen());
}

void Graphics::SaveScreenshot(std::string_view path) {
  RenderPipeline::DrawFrame();
  files::WriteAtomically(path, EncodePng(ReadScreen()));
}

}  // namespace gannet
