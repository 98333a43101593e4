/*
 * Holds a texture's size and settles how it is sampled. A sampler given to SetSampling is kept
 * whole, and GetSampling lays the filter or wrap mode over it once SetFilterMode or SetWrapMode
 * has run; without a sampler the two modes decide alone.
 */
#include "platform/render/textures/Texture.h"

#include "platform/render/backend/GraphicsDevice.h"

namespace gannet {

Texture::Texture(int width, int height) {
  SetSize(width, height);
}

Texture::~Texture() = default;

Sampling Texture::GetSampling() const {
  const Sampling plain(filterMode, wrapMode);
  if (!mSampling) {
    return plain;
  }
  Sampling sampling = *mSampling;
  if (mIsFilterSet) {
    sampling.magnify = plain.magnify;
    sampling.minify = plain.minify;
    sampling.betweenLevels = plain.betweenLevels;
  }
  if (mIsWrapSet) {
    sampling.wrapU = plain.wrapU;
    sampling.wrapV = plain.wrapV;
  }
  return sampling;
}

void Texture::SetSampling(const Sampling& sampling) {
  using Blend = Sampling::Blend;
  // Minification decides first: Nearest gives Point even if the levels blend linearly.
  filterMode = sampling.minify == Blend::Nearest         ? FilterMode::Point
               : sampling.betweenLevels == Blend::Linear ? FilterMode::Trilinear
                                                         : FilterMode::Bilinear;
  // One mode cannot hold two wraps, so wrapV lives on in mSampling alone.
  wrapMode = sampling.wrapU;
  mSampling = sampling;
  mIsFilterSet = mIsWrapSet = false;
}

void Texture::SetFilterMode(FilterMode mode) {
  filterMode = mode;
  mIsFilterSet = true;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
  wrapMode = mode;
  mIsWrapSet = true;
}

void Texture::SetSize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > MAX_TEXTURE_SIZE) {
    throw ArgumentException("A texture cannot be {} x {}: each side must be from 1 to {}", width,
                            height, MAX_TEXTURE_SIZE);
  }
  mWidth = width;
  mHeight = height;
  // The device's copy was made for the old size.
  mOnDevice.reset();
}

void Texture::OnDestroy() {
  mOnDevice.reset();
}

}  // namespace gannet
