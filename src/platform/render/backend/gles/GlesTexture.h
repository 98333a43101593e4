/*
 * Declares the texture that GlesDevice attaches to framebuffers by Name and that GlesProgram binds
 * to a unit for sampling.
 */
#pragma once

#include <GLES3/gl3.h>

#include <optional>

#include "platform/render/backend/GraphicsDevice.h"
#include "platform/render/backend/TextureMemory.h"

namespace gannet::gles {

// A GL texture with immutable storage.
class GlesTexture final : public GpuTexture {
public:
  GlesTexture(int width, int height, PixelFormat format, bool mipmaps);
  // The destructor deletes the GL name, so a copy would delete it twice.
  GlesTexture(const GlesTexture&) = delete;
  GlesTexture& operator=(const GlesTexture&) = delete;
  ~GlesTexture() override;

  void Upload(int firstRow, int rowCount, const std::uint8_t* pixels) override;

  void Bind(int unit, Sampling sampling);

  GLuint Name() const { return mName; }
  int Width() const { return mWidth; }
  int Height() const { return mHeight; }

private:
  GLuint mName = 0;
  int mWidth;
  int mHeight;
  PixelFormat mFormat;
  bool mMipmaps;
  TextureMemory mMemory;
  // Empty until the first Bind, which therefore sends all parameters.
  std::optional<Sampling> mSampling;
};

}  // namespace gannet::gles
