#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gannet {

// The longest side of any texture, so that no script or file can ask for unbounded memory.
inline constexpr int MAX_TEXTURE_SIZE = 8192;

// A rectangle of whole pixels, from the bottom-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

// A picture in memory: red, green, blue and alpha bytes, bottom row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Decodes a PNG or JPEG file. Throws when it is neither, is damaged or is too large.
Bitmap DecodeImage(std::string_view file);

std::string EncodePng(const Bitmap& bitmap);

}  // namespace gannet
