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

  std::unique_ptr<GpuTexture> CreateWindowTarget(int width, int height) override;

  void SetTarget(GpuTexture* color, GpuTexture* depth, const PixelRect& viewport) override;
  void Clear(const std::optional<std::array<float, 4>>& color, bool depthAndStencil) override;
  void Draw(const DrawCall& call) override;

  void CopyDepth(GpuTexture& source, GpuTexture& destination) override;
  Bitmap ReadPixels(GpuTexture& source, const PixelRect& area) override;
  void Copy(GpuTexture& source, const PixelRect& from, GpuTexture& destination,
            const PixelRect& to) override;
  void Flush() override;

  PassPixels CountPassPixels() const override { return mPassPixels; }

private:
  // What the target's next use must clear first.
  struct WaitingClear {
    PixelRect area;
    std::optional<std::array<float, 4>> color;
    bool depthAndStencil = false;
  };

  void Apply(const RenderState& state);
  void ReadFrom(GpuTexture* color, GpuTexture* depth);
  void ClearWhatWaits();

  GLuint mDrawFramebuffer = 0;
  GLuint mReadFramebuffer = 0;
  std::optional<RenderState> mState;
  // The ids of the target's textures, 0 for none; the window stands for its own depth and
  // stencil buffer too.
  std::uint64_t mColor = 0;
  std::uint64_t mDepth = 0;
  PixelRect mViewport;
  std::optional<WaitingClear> mWaiting;
  // The part of the target's depth and stencil that holds cleared values.
  std::optional<PixelRect> mClearDepth;
  PassPixels mPassPixels;
  // A rasteriser in software, whose threads start on the draws only once they are sent on.
  bool mSendsInParts = false;
  std::size_t mIndicesUnsent = 0;
};

}  // namespace gannet::gles
