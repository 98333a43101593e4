/*
 * Holds an image in GL storage whose size, format and level count are fixed at construction.
 * Upload replaces rows of the largest level and rebuilds the smaller ones, while Bind puts the
 * texture on a unit for a draw and sets its sampling. The last sampling is remembered, because GL
 * stores it in the texture itself.
 */
#include "platform/render/backend/gles/GlesTexture.h"

#include <algorithm>
#include <bit>

namespace gannet::gles {
namespace {

// Indexed by the enum's value, so the order must follow PixelFormat.
GLenum StorageFormat(PixelFormat format) {
  constexpr GLenum FORMATS[] = {GL_RGBA8, GL_RGB8, GL_R8, GL_DEPTH24_STENCIL8};
  return FORMATS[static_cast<int>(format)];
}

// Devices pad three channels to four.
int64_t StorageBytes(int width, int height, PixelFormat format, bool mipmaps) {
  // Widened first, so that large sizes do not overflow int.
  const int64_t largest = int64_t{width} * height * (format == PixelFormat::Alpha8 ? 1 : 4);
  // Each level has a quarter of the pixels of the one above, and 1 + 1/4 + 1/16 and so on tends to
  // 4/3: 256 by 256 at four bytes is 262,144, with mipmaps 349,525.
  return mipmaps ? largest * 4 / 3 : largest;
}

GLint WrapMode(TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Repeat:
      return GL_REPEAT;
    case TextureWrapMode::Mirror:
      return GL_MIRRORED_REPEAT;
    default:
      return GL_CLAMP_TO_EDGE;
  }
}

// Without mipmaps there is nothing to blend between, so betweenLevels is ignored.
GLint MinFilter(const Sampling& sampling, bool mipmaps) {
  const bool linear = sampling.minify == Sampling::Blend::Linear;
  if (!mipmaps) {
    return linear ? GL_LINEAR : GL_NEAREST;
  }
  if (sampling.betweenLevels == Sampling::Blend::Linear) {
    return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
  }
  return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
}

}  // namespace

GlesTexture::GlesTexture(int width, int height, PixelFormat format, bool mipmaps)
    : mWidth(width),
      mHeight(height),
      mFormat(format),
      mMipmaps(mipmaps),
      mMemory(StorageBytes(width, height, format, mipmaps)) {
  const auto longSide = static_cast<unsigned>(std::max(width, height));
  // Counts halvings of the longer side down to 1: 300 by 200 gives 9 levels, 300, 150, 75, 37, 18,
  // 9, 4, 2 and 1.
  const int levels = mipmaps ? static_cast<int>(std::bit_width(longSide)) : 1;
  glGenTextures(1, &mName);
  glBindTexture(GL_TEXTURE_2D, mName);
  glTexStorage2D(GL_TEXTURE_2D, levels, StorageFormat(format), width, height);
  // Alpha is stored in the red channel; the swizzle makes shaders read white with that alpha.
  if (format == PixelFormat::Alpha8) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
}

GlesTexture::~GlesTexture() {
  glDeleteTextures(1, &mName);
}

void GlesTexture::Upload(int firstRow, int rowCount, const std::uint8_t* pixels) {
  const GLenum layout = mFormat == PixelFormat::Alpha8 ? GL_RED : GL_RGBA;
  // Binds on whichever unit is active, displacing its texture until the next GlesProgram::Use.
  glBindTexture(GL_TEXTURE_2D, mName);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, mWidth, rowCount, layout, GL_UNSIGNED_BYTE,
                  pixels);
  // Runs after each upload, even of a few rows, so that the smaller levels do not keep old pixels.
  if (mMipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
}

void GlesTexture::Bind(int unit, Sampling sampling) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, mName);
  if (mFormat == PixelFormat::DepthStencil) {
    // A filtered depth texture is incomplete in OpenGL ES and reads as zero.
    sampling.magnify = sampling.minify = sampling.betweenLevels = Sampling::Blend::Nearest;
  }
  // Compared after the change for depth textures, so asking for linear and then nearest on one
  // sends nothing new.
  if (mSampling == sampling) {
    return;
  }
  mSampling = sampling;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(sampling, mMipmaps));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                  sampling.magnify == Sampling::Blend::Linear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(sampling.wrapU));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(sampling.wrapV));
}

}  // namespace gannet::gles
