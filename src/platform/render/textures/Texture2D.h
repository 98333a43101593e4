#pragma once

#include <span>

#include "platform/base/Color.h"
#include "platform/render/textures/Bitmap.h"
#include "platform/render/textures/Texture.h"

namespace gannet {

class RenderTexture;

// Alpha8 reads as white with that alpha, in shaders too.
enum class TextureFormat { Alpha8 = 1, RGBA32 = 4 };

// A texture whose pixels are kept in memory, bottom row first. Changes are sure to be drawn only
// after `Apply`.
class Texture2D final : public Texture {
public:
  // All zeros.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
            bool mipmaps = false);
  explicit Texture2D(Bitmap bitmap, bool mipmaps = false);

  // Shared, and made again if someone destroys them.
  static Texture2D& White();
  static Texture2D& Black();
  static Texture2D& Clear();

  TextureFormat GetFormat() const { return mFormat; }

  // Outside the texture, reading follows the wrap mode and writing does nothing.
  Color GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }
  Color32 GetPixel32(int x, int y) const;
  Color GetPixelBilinear(float u, float v) const;
  void SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, ToColor32(color)); }
  void SetPixel32(int x, int y, Color32 color);

  // One for every pixel, or it raises.
  void SetPixels(const std::vector<Color>& colors);
  void SetPixels32(std::span<const Color32> colors);

  // One byte or four a pixel, by the format; rows have no padding.
  std::span<uint8_t> RawPixels() { return mPixels; }

  void Apply() { Apply(GetPixelRect()); }
  void Apply(const PixelRect& changed);

  // A new size, all zeros.
  void Reinitialize(int width, int height);

  // Takes the size and pixels of a PNG or JPEG file. False, and no change, for a bad one.
  bool LoadImage(std::string_view file);
  std::string EncodeToPNG() const;

  // Copies an area of a render texture, or of the screen for null, to (x, y) and applies it.
  void ReadPixels(RenderTexture* source, const PixelRect& area, int x, int y);

  GpuTexture& OnDevice() override;

private:
  void Assign(Bitmap bitmap);
  size_t Offset(int x, int y) const;
  void CheckPixelCount(size_t count) const;

  std::vector<uint8_t> mPixels;
  TextureFormat mFormat;
  bool mMipmaps;
  int mFirstChangedRow = 0;
  int mChangedRowsEnd = 0;
};

}  // namespace gannet
