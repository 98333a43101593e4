/*
 * Keeps pixels in memory and sends them to the device on demand. Writers change mPixels, Apply
 * widens a range of changed rows, and OnDevice uploads that range and empties it. A new size or
 * picture drops the device's copy, so the next OnDevice call makes another and uploads all its
 * rows, applied or not. Both formats share the code: Offset gives the byte position, with one byte
 * a pixel for Alpha8 and four for RGBA32.
 */
#include "platform/render/textures/Texture2D.h"

#include "platform/render/SharedAsset.h"
#include "platform/render/backend/GraphicsDevice.h"
#include "platform/render/pipeline/RenderPipeline.h"

namespace gannet {
namespace {

// The reference is the caller's static, so the texture outlasts the call; one pixel is enough for
// a plain colour.
Texture2D& Plain(Ref<Texture2D>& held, std::string_view name, const Color& color) {
  return SharedAsset(held, name, [&color] {
    const Color32 bytes = ToColor32(color);
    return Create<Texture2D>(Bitmap{1, 1, {bytes.r, bytes.g, bytes.b, bytes.a}});
  });
}

// Brings a coordinate into 0 to size - 1. Adding 2 * size keeps the remainder from being negative,
// as % follows the sign of place. With size 4, -1 becomes 7, which is 3 for Repeat and 0 for
// Mirror; 5 gives 1 and 2.
int Wrap(int64_t place, int64_t size, TextureWrapMode mode) {
  const int64_t inTwoTurns = (place % (2 * size) + 2 * size) % (2 * size);
  switch (mode) {
    case TextureWrapMode::Repeat:
      return static_cast<int>(inTwoTurns % size);
    case TextureWrapMode::Mirror:
      return static_cast<int>(std::min(inTwoTurns, 2 * size - 1 - inTwoTurns));
    default:
      return static_cast<int>(Clamp(place, 0, size - 1));
  }
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(width, height),
      mFormat(format == TextureFormat::Alpha8 ? format : TextureFormat::RGBA32),
      mMipmaps(mipmaps) {
  // Needs mFormat, which sets the number of bytes that Offset counts for a pixel.
  Reinitialize(width, height);
}

Texture2D::Texture2D(Bitmap bitmap, bool mipmaps)
    : Texture(bitmap.width, bitmap.height), mFormat(TextureFormat::RGBA32), mMipmaps(mipmaps) {
  Assign(std::move(bitmap));
}

Texture2D& Texture2D::White() {
  static Ref<Texture2D> held;
  return Plain(held, "White", Color::WHITE);
}

Texture2D& Texture2D::Black() {
  static Ref<Texture2D> held;
  return Plain(held, "Black", Color::BLACK);
}

Texture2D& Texture2D::Clear() {
  static Ref<Texture2D> held;
  return Plain(held, "Clear", Color::CLEAR);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  const uint8_t* pixel =
      &mPixels[Offset(Wrap(x, GetWidth(), wrapMode), Wrap(y, GetHeight(), wrapMode))];
  return mFormat == TextureFormat::Alpha8 ? Color32{255, 255, 255, pixel[0]}
                                          : Color32{pixel[0], pixel[1], pixel[2], pixel[3]};
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at halves: in a width of 4, u = 0.5 gives 2 - 0.5 = 1.5, an equal blend of
  // columns 1 and 2.
  const Vector2 place = Vector2(u, v) * GetSize() - 0.5f;
  const int x = FloorToInt(place.x);
  const int y = FloorToInt(place.y);
  const auto along = [&](int row) {
    return Lerp(GetPixel(x, row), GetPixel(WrapAdd(x, 1), row), place.x - x);
  };
  return Lerp(along(y), along(WrapAdd(y, 1)), place.y - y);
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) {
    return;
  }
  if (mFormat == TextureFormat::Alpha8) {
    mPixels[Offset(x, y)] = color.a;
  } else {
    std::memcpy(&mPixels[Offset(x, y)], &color, sizeof color);
  }
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
  std::vector<Color32> bytes(colors.size());
  std::ranges::transform(colors, bytes.begin(), ToColor32);
  SetPixels32(bytes);
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
  CheckPixelCount(colors.size());
  if (mFormat == TextureFormat::Alpha8) {
    std::ranges::transform(colors, mPixels.begin(), &Color32::a);
  } else {
    // Color32 must have the layout of a stored pixel for this copy.
    std::memcpy(mPixels.data(), colors.data(), colors.size_bytes());
  }
}

void Texture2D::Apply(const PixelRect& changed) {
  const int first = Clamp(changed.y, 0, GetHeight());
  // The sum is taken in 64 bits, as y plus height may exceed an int. An area outside the texture
  // gives an empty range.
  const auto end = static_cast<int>(Clamp(int64_t{changed.y} + changed.height, first, GetHeight()));
  // An empty range is replaced, not merged: with 0 to 0 pending, a change from row 5 must not
  // start at 0.
  mFirstChangedRow = mFirstChangedRow < mChangedRowsEnd ? std::min(mFirstChangedRow, first) : first;
  mChangedRowsEnd = std::max(mChangedRowsEnd, end);
}

void Texture2D::Reinitialize(int width, int height) {
  SetSize(width, height);
  mPixels.assign(Offset(0, height), 0);
}

bool Texture2D::LoadImage(std::string_view file) {
  try {
    // Decoding comes first, so a FormatException from it leaves the texture as it was.
    Assign(DecodeImage(file));
    return true;
  } catch (const FormatException&) {
    return false;
  }
}

std::string Texture2D::EncodeToPNG() const {
  if (mFormat != TextureFormat::Alpha8) {
    return EncodePng({GetWidth(), GetHeight(), mPixels});
  }
  Bitmap white{GetWidth(), GetHeight(), std::vector<uint8_t>(mPixels.size() * 4, 255)};
  for (size_t i = 0; i < mPixels.size(); ++i) {
    white.pixels[i * 4 + 3] = mPixels[i];
  }
  return EncodePng(white);
}

void Texture2D::ReadPixels(RenderTexture* source, const PixelRect& area, int x, int y) {
  const Bitmap read = (source ? *source : RenderPipeline::ScreenTexture()).ReadPixels(area);
  // What lay left of the source or below it keeps its room.
  const int64_t left = int64_t{x} - std::min(area.x, 0);
  // An area that starts at y = -3 and is read to y = 10 is written from row 13.
  const int64_t bottom = int64_t{y} - std::min(area.y, 0);
  const uint8_t* pixel = read.pixels.data();
  for (int row = 0; row < read.height; ++row) {
    for (int column = 0; column < read.width; ++column, pixel += 4) {
      SetPixel32(Truncate(left + column), Truncate(bottom + row),
                 {pixel[0], pixel[1], pixel[2], pixel[3]});
    }
  }
  Apply();
}

GpuTexture& Texture2D::OnDevice() {
  if (!mOnDevice) {
    mOnDevice = GraphicsDevice::Get().CreateTexture(
        GetWidth(), GetHeight(),
        mFormat == TextureFormat::Alpha8 ? PixelFormat::Alpha8 : PixelFormat::Rgba8, mMipmaps);
    mFirstChangedRow = 0;
    mChangedRowsEnd = GetHeight();
  }
  if (mFirstChangedRow < mChangedRowsEnd) {
    mOnDevice->Upload(mFirstChangedRow, mChangedRowsEnd - mFirstChangedRow,
                      &mPixels[Offset(0, mFirstChangedRow)]);
  }
  mFirstChangedRow = mChangedRowsEnd = 0;
  return *mOnDevice;
}

void Texture2D::Assign(Bitmap bitmap) {
  // Checked ahead of SetSize, so that a mismatch raises before the size changes; uploads and reads
  // index mPixels by the size alone.
  if (std::ssize(bitmap.pixels) != int64_t{bitmap.width} * bitmap.height * 4) {
    throw ArgumentException("The picture's pixels do not match its size");
  }
  SetSize(bitmap.width, bitmap.height);
  // An Alpha8 texture turns into RGBA32 here; SetSize has dropped the device's copy, so none is
  // left in the old format.
  mFormat = TextureFormat::RGBA32;
  mPixels = std::move(bitmap.pixels);
}

size_t Texture2D::Offset(int x, int y) const {
  return (static_cast<size_t>(y) * GetWidth() + x) * (mFormat == TextureFormat::Alpha8 ? 1 : 4);
}

void Texture2D::CheckPixelCount(size_t count) const {
  if (count != static_cast<size_t>(GetWidth()) * GetHeight()) {
    throw ArgumentException("{} colours were given for a texture of {} x {}", count, GetWidth(),
                            GetHeight());
  }
}

}  // namespace gannet
