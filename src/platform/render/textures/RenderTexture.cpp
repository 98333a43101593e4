/*
 * Lends render textures from a shared idle list and creates their device memory on demand.
 * GetTemporary takes a match out of the list or creates one, ReleaseTemporary puts it back stamped
 * with the frame number, and TrimTemporaries destroys those left too long. Device memory appears
 * on the first OnDevice call, which ReadPixels also goes through, and Release drops it so that the
 * next call builds it anew.
 */
#include "platform/render/textures/RenderTexture.h"

#include "platform/base/Scope.h"
#include "platform/render/backend/GraphicsDevice.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "platform/scene/Time.h"

namespace gannet {
namespace {

constexpr int IDLE_FRAMES = 30;

struct IdleTextures : std::vector<Ref<RenderTexture>> {};

PixelFormat StorageOf(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::Depth:
      return PixelFormat::DepthStencil;
    case RenderTextureFormat::RGB565:
    case RenderTextureFormat::RGB111110Float:
      return PixelFormat::Rgb8;
    default:
      return PixelFormat::Rgba8;
  }
}

PixelRect Intersect(const PixelRect& area, int width, int height) {
  // The far edges are summed in 64 bits so that a huge area cannot overflow, and are clamped to no
  // less than the near ones, so no size is negative. With a width of 100, x -5 and width 20 give 0
  // and 15; x 120 and width 10 give 100 and 0.
  const int x = Clamp(area.x, 0, width);
  const int y = Clamp(area.y, 0, height);
  return {x, y, static_cast<int>(Clamp(int64_t{area.x} + area.width, x, width)) - x,
          static_cast<int>(Clamp(int64_t{area.y} + area.height, y, height)) - y};
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(width, height), depth(depthBits), mFormat(format) {}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                               RenderTextureFormat format) {
  auto& idle = Immortal<IdleTextures>();
  // Depth is not compared, since it is only a recorded number that is overwritten below. An entry
  // may be null if its texture was destroyed while idle.
  const auto found = std::ranges::find_if(idle, [&](const Ref<RenderTexture>& texture) {
    return texture && texture->GetWidth() == width && texture->GetHeight() == height &&
           texture->mFormat == format;
  });
  Ref<RenderTexture> texture;
  if (found == idle.end()) {
    texture = Create<RenderTexture>(width, height, depth, format);
    texture->SetName("Temporary");
  } else {
    texture = *found;
    idle.erase(found);
  }
  texture->depth = depth;
  texture->antiAliasing = 1;
  texture->filterMode = FilterMode::Bilinear;
  texture->wrapMode = TextureWrapMode::Clamp;
  texture->mIsLent = true;
  return texture;
}

Ref<RenderTexture> RenderTexture::ForWindow(int width, int height, RenderTextureFormat format) {
  const Ref<RenderTexture> window = Create<RenderTexture>(width, height, 0, format);
  window->mIsWindow = true;
  return window;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  if (texture != nullptr && texture->mIsLent) {
    // Clearing the mark makes a second release do nothing; otherwise the list could hold one
    // texture twice and lend it to two users.
    texture->mIsLent = false;
    texture->mReturnedInFrame = Time::FrameCount();
    Immortal<IdleTextures>().push_back(texture);
  }
}

void RenderTexture::TrimTemporaries() {
  std::erase_if(Immortal<IdleTextures>(), [](const Ref<RenderTexture>& texture) {
    // A texture returned in frame 100 is destroyed in frame 131 at the earliest. Its reference
    // then tests as null, so the same pass removes the entry.
    if (texture && Time::FrameCount() - texture->mReturnedInFrame > IDLE_FRAMES) {
      DestroyImmediate(texture);
    }
    return !texture;
  });
}

Bitmap RenderTexture::ReadPixels(const PixelRect& area) {
  if (mFormat == RenderTextureFormat::Depth) {
    throw InvalidOperationException("A depth texture cannot be read");
  }
  RenderPipeline::CatchUpFor(*this);
  const PixelRect inside = Intersect(area, GetWidth(), GetHeight());
  return inside.IsEmpty() ? Bitmap() : GraphicsDevice::Get().ReadPixels(OnDevice(), inside);
}

void RenderTexture::Release() {
  mOnDevice.reset();
}

GpuTexture& RenderTexture::OnDevice() {
  if (!mOnDevice && mIsWindow) {
    mOnDevice = GraphicsDevice::Get().CreateWindowTarget(GetWidth(), GetHeight());
  } else if (!mOnDevice) {
    GraphicsDevice& device = GraphicsDevice::Get();
    mOnDevice = device.CreateTexture(GetWidth(), GetHeight(), StorageOf(mFormat), false);
    const bool isDepth = mFormat == RenderTextureFormat::Depth;
    // Clearing needs the texture bound, so the first call changes the device's target and leaves
    // it changed. Callers must set their own target after this call, not before.
    device.SetTarget(isDepth ? nullptr : mOnDevice.get(), isDepth ? mOnDevice.get() : nullptr,
                     GetPixelRect());
    device.Clear(isDepth ? std::nullopt : std::optional(std::array{0.0f, 0.0f, 0.0f, 0.0f}),
                 isDepth);
  }
  return *mOnDevice;
}

}  // namespace gannet
