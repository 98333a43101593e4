#include "platform/render/textures/Bitmap.h"

#include <gtest/gtest.h>

#include "platform/base/Exception.h"

namespace gannet {
namespace {

// Every byte value appears, in rows that differ from those above them, so that a wrong filter or
// a flipped row shows.
Bitmap Pattern(int width, int height) {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
    bitmap.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
  }
  return bitmap;
}

TEST(Bitmap, PngKeepsEveryPixelAndTheRowOrder) {
  for (const auto& [width, height] : {std::pair{1, 1}, {3, 2}, {257, 31}}) {
    const Bitmap original = Pattern(width, height);
    const Bitmap decoded = DecodeImage(EncodePng(original));
    EXPECT_EQ(decoded.width, width);
    EXPECT_EQ(decoded.height, height);
    EXPECT_EQ(decoded.pixels, original.pixels) << width << " x " << height;
  }
}

TEST(Bitmap, PngRefusesPixelsThatDoNotMatchTheSize) {
  Bitmap bitmap = Pattern(4, 4);
  bitmap.pixels.pop_back();
  EXPECT_THROW(EncodePng(bitmap), ArgumentException);
  EXPECT_THROW(EncodePng(Bitmap{}), FormatException);
}

}  // namespace
}  // namespace gannet
