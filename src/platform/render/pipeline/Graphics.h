#pragma once

#include "platform/render/materials/Material.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/Texture2D.h"

namespace gannet {

// Drawing and reading outside the cameras. Each takes effect at once, in a headless run too.
class Graphics {
public:
  static constexpr int ALL_PASSES = -1;

  // Covers the destination with the source, through the material (as "_MainTex") when one is
  // given. Null, for either texture, is the screen. Raises for a pass that the shader lacks.
  static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr,
                   int pass = ALL_PASSES);

  // The latest frame as a new, opaque texture, which the caller destroys.
  static Ref<Texture2D> CaptureScreenshotAsTexture();

  // Draws the scene as it stands now and writes it as a PNG file.
  static void SaveScreenshot(std::string_view path);
};

}  // namespace gannet
