#pragma once

#include <memory>
#include <optional>

#include "platform/base/Math.h"
#include "platform/render/textures/Bitmap.h"
#include "platform/render/textures/Sampling.h"
#include "platform/types/Object.h"

namespace gannet {

class GpuTexture;

// A picture that shaders can read, with its origin at the bottom left. Its copy on the device is
// made when it is first drawn and freed when the texture is destroyed.
class Texture : public Asset {
public:
  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }
  Vector2 GetSize() const { return {mWidth, mHeight}; }

  PixelRect GetPixelRect() const { return {0, 0, mWidth, mHeight}; }
  Sampling GetSampling() const;
  // A sampler that says more than filterMode and wrapMode can, as a model's does. Those two are set
  // to what comes nearest to it. Its filters hold until SetFilterMode, and its wraps until
  // SetWrapMode, whatever value that gives.
  void SetSampling(const Sampling& sampling);
  // As scripts set the two.
  void SetFilterMode(FilterMode mode);
  void SetWrapMode(TextureWrapMode mode);

  // For the pipeline: the device's copy, brought up to date.
  virtual GpuTexture& OnDevice() = 0;
  bool IsOnDevice() const { return mOnDevice != nullptr; }

  // Written here, they leave a sampler's parts alone; the setters above put them in their place.
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

protected:
  Texture(int width, int height);
  ~Texture() override;

  // Raises unless each side is from 1 to MAX_TEXTURE_SIZE. Drops the device's copy.
  void SetSize(int width, int height);
  void OnDestroy() override;

  std::unique_ptr<GpuTexture> mOnDevice;

private:
  int mWidth = 0;
  int mHeight = 0;
  std::optional<Sampling> mSampling;
  bool mIsFilterSet = false;
  bool mIsWrapSet = false;
};

}  // namespace gannet
