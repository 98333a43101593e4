#pragma once

#include "platform/render/meshes/Mesh.h"
#include "platform/render/pipeline/Graphics.h"
#include "platform/render/pipeline/ShaderInputs.h"

namespace gannet {

// Turns draw items into calls of the device. The process has one. The view stays until the next is
// set, so a blit within a camera's turn sees that camera.
class Painter {
public:
  static Painter& Get();

  void SetView(const CameraView& view) { mInputs.SetView(view); }
  // It holds for the calls below until anything else uses the device. `depth` may be null.
  void SetTarget(RenderTexture& color, RenderTexture* depth, const PixelRect& viewport);
  void SetTarget(RenderTexture& color, RenderTexture* depth);

  // The colour when one is given; depth and stencil when asked.
  void Clear(std::optional<Color> color, bool depthAndStencil = false);
  void Draw(std::span<const DrawItem> items);
  // Covers the viewport with the source, through one pass of the material or all.
  void Cover(Texture& source, Material& material, int pass);
  // Covers the viewport with an area of the source, which may be the window.
  void Copy(Texture& source, const PixelRect& area);

private:
  void BindTarget();
  void Draw(const DrawItem& item, int pass);
  bool DrawPass(const DrawItem& item, int pass);
  UniformValue Sample(Texture& texture);

  ShaderInputs mInputs;
  std::vector<UniformValue> mValues;
  Ref<RenderTexture> mColor;
  Ref<RenderTexture> mDepth;
  PixelRect mViewport;
  Ref<Mesh> mCoveringQuad;
  Ref<Material> mCopyMaterial;
};

}  // namespace gannet
