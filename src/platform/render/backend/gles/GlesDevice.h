#pragma once

#include <GLES3/gl3.h>

#include <optional>

#include "platform/render/backend/GraphicsDevice.h"

namespace gannet::gles {

// The graphics device on OpenGL ES 3. It needs a current context for all of its life.
class GlesDevice final : public GraphicsDevice {
public:
  GlesDevice();

  std::unique_ptr<GpuTexture> CreateTexture(int width, int height, PixelFormat format,
                                            bool mipmaps) override;
  std::unique_ptr<GpuMesh> CreateMesh() override;
  std::unique_ptr<GpuProgram> CreateProgram(const std::string& source, std::string& error) override;

  void SetTarget(GpuTexture* color, GpuTexture* depth, const PixelRect& viewport) override;
  void ClearColor(const std::array<float, 4>& color) override;
  void ClearDepthAndStencil() override;
  void Draw(const DrawCall& call) override;

  void CopyDepth(GpuTexture& source, GpuTexture& destination) override;
  Bitmap ReadPixels(GpuTexture& source, const PixelRect& area) override;
  void CopyToWindow(GpuTexture& source, int windowWidth, int windowHeight) override;

private:
  void Apply(const RenderState& state);
  void ReadFrom(GpuTexture* color, GpuTexture* depth);

  GLuint mDrawFramebuffer = 0;
  GLuint mReadFramebuffer = 0;
  std::optional<RenderState> mState;
};

}  // namespace gannet::gles
