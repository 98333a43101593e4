#pragma once

#include "platform/render/textures/Bitmap.h"
#include "platform/render/textures/Texture.h"

namespace gannet {

// Every colour format is kept with eight bits a channel; those without alpha read it as one.
enum class RenderTextureFormat {
  ARGB32 = 0,
  Depth = 1,
  ARGBHalf = 2,
  RGB565 = 4,
  Default = 7,
  DefaultHDR = 9,
  BGRA32 = 20,
  RGB111110Float = 22,
};

// A texture that cameras and blits draw into. It starts transparent. It needs no depth buffer of
// its own, because a camera borrows one while it draws.
class RenderTexture final : public Texture {
public:
  RenderTexture(int width, int height, int depth = 0,
                RenderTextureFormat format = RenderTextureFormat::Default);

  // From the pool, with bilinear filtering, clamping and whatever its last user drew. The pool
  // destroys what has lain unused for some frames.
  static Ref<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                         RenderTextureFormat format = RenderTextureFormat::Default);

  // Ignores null, one that is not the pool's, and one that was given back already.
  static void ReleaseTemporary(RenderTexture* texture);

  // For the pipeline, once a frame.
  static void TrimTemporaries();

  // One that stands for the window's framebuffer, for the pipeline. It draws with the window's
  // own depth and stencil buffer, and is read back and copied from but cannot be sampled.
  static Ref<RenderTexture> ForWindow(int width, int height, RenderTextureFormat format);
  bool IsWindow() const { return mIsWindow; }

  RenderTextureFormat GetFormat() const { return mFormat; }

  // The part of the area that lies inside the texture. Raises for a depth texture.
  Bitmap ReadPixels(const PixelRect& area);

  // Frees the device's memory until the next use.
  void Release();

  GpuTexture& OnDevice() override;

  // As asked for; neither changes what is drawn.
  int depth;
  int antiAliasing = 1;

private:
  RenderTextureFormat mFormat;
  bool mIsWindow = false;
  bool mIsLent = false;
  int mReturnedInFrame = 0;
};

// Holds a temporary render texture until the scope ends.
class TemporaryTexture {
public:
  TemporaryTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::Default)
      : mTexture(RenderTexture::GetTemporary(width, height, 0, format)) {}
  TemporaryTexture(const TemporaryTexture&) = delete;
  TemporaryTexture& operator=(const TemporaryTexture&) = delete;
  ~TemporaryTexture() { RenderTexture::ReleaseTemporary(mTexture); }

  RenderTexture& operator*() const { return *mTexture; }
  RenderTexture* Get() const { return mTexture; }

private:
  Ref<RenderTexture> mTexture;
};

}  // namespace gannet
