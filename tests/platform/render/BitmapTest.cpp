/*
 * Encodes and decodes pictures and compares the pixels, then feeds the decoder damaged files to
 * see that it ends in a picture or a FormatException. Helpers build PNG files byte by byte, so
 * that forms which the encoder is not asked for here can be tested too. JPEG files come from the
 * source tree. The damage tests start from intact files and cut them, invert bytes or overwrite
 * chunk lengths.
 */
#include "platform/render/textures/Bitmap.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "support/Paths.h"

namespace gannet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Every byte value appears, in rows that differ from those above them, so that a wrong filter or
// a flipped row shows.
Bitmap Pattern(int width, int height) {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
    // By itself i * 7 would repeat after 256 bytes, which is a row of 64 pixels; the slower second
    // term breaks that up.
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

// PNG stores numbers with the high byte first: 0x01020304 becomes 01 02 03 04. Each cast keeps the
// lowest byte of its shift.
std::string BigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The length counts the data alone, while the CRC covers the type and the data.
std::string Chunk(const std::string& type, const std::string& data) {
  const std::string checked = type + data;
  return BigEndian(static_cast<std::uint32_t>(data.size())) + checked +
         BigEndian(static_cast<std::uint32_t>(
             crc32(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size())));
}

// A PNG file of a header, the chunks that come before the pixels, and rows that each start with
// their filter.
std::string Png(std::uint32_t width, std::uint32_t height, int depth, int form,
                const std::string& rows, const std::string& chunks = "", bool interlaced = false) {
  // The bound is the room needed at worst. The call then stores the true size in the same
  // variable, and the rest is cut off.
  uLongf size = compressBound(rows.size());
  std::string compressed(size, '\0');
  compress(reinterpret_cast<Bytef*>(compressed.data()), &size,
           reinterpret_cast<const Bytef*>(rows.data()), rows.size());
  compressed.resize(size);
  std::string header = BigEndian(width) + BigEndian(height);
  // The two zeros are the compression and filter methods, the single values that PNG defines. The
  // last byte tells whether the rows are interlaced.
  header += {static_cast<char>(depth), static_cast<char>(form), 0, 0, interlaced ? '\1' : '\0'};
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + chunks + Chunk("IDAT", compressed) +
         Chunk("IEND", "");
}

using Pixels = std::vector<std::uint8_t>;

// Two pixels in each form; a transparent colour is matched on all of its bits.
TEST(Bitmap, EveryPngFormBecomesEightBitRgba) {
  // Three colours, so the indexes 0 to 2 are valid.
  const std::string palette = Chunk("PLTE", {10, 20, 30, 40, 50, 60, 70, 80, 90});
  const struct {
    const char* form;
    // The rows open with a 0, for no filter. In 0x80 the first two bits are 1 and 0, white and
    // black; in 0xb0 the pairs are 2 and 3, and 2 * 85 gives 170. In 0x24 they are 0 and 2, the
    // first and last palette colour. The interlaced file has a second filter byte because its two
    // pixels belong to different passes.
    std::string file;
    // Samples of 16 bits keep their high byte, so 0x1234 becomes 0x12. A palette colour without an
    // entry in tRNS stays opaque.
    Pixels pixels;
  } cases[] = {
      {"gray, 1 bit", Png(2, 1, 1, 0, {0, '\x80'}), {255, 255, 255, 255, 0, 0, 0, 255}},
      {"gray, 2 bits", Png(2, 1, 2, 0, {0, '\xb0'}), {170, 170, 170, 255, 255, 255, 255, 255}},
      {"gray, 16 bits",
       Png(2, 1, 16, 0, {0, 0x12, 0x34, '\xff', 0}),
       {0x12, 0x12, 0x12, 255, 255, 255, 255, 255}},
      {"gray, transparent",
       Png(2, 1, 8, 0, {0, 0x12, 0x34}, Chunk("tRNS", {0, 0x12})),
       {0x12, 0x12, 0x12, 0, 0x34, 0x34, 0x34, 255}},
      {"gray and alpha", Png(2, 1, 8, 4, {0, 16, 32, 48, 64}), {16, 16, 16, 32, 48, 48, 48, 64}},
      {"rgb", Png(2, 1, 8, 2, {0, 1, 2, 3, 4, 5, 6}), {1, 2, 3, 255, 4, 5, 6, 255}},
      {"rgb, 16 bits, transparent",
       Png(2, 1, 16, 2, {0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 7}, Chunk("tRNS", {1, 2, 3, 4, 5, 6})),
       {1, 3, 5, 0, 1, 3, 5, 255}},
      {"palette, 2 bits, one transparent",
       Png(2, 1, 2, 3, {0, 0x24}, palette + Chunk("tRNS", {0})),
       {10, 20, 30, 0, 70, 80, 90, 255}},
      {"palette, half transparent",
       Png(2, 1, 8, 3, {0, 1, 0}, palette + Chunk("tRNS", {'\xff', '\x80'})),
       {40, 50, 60, 128, 10, 20, 30, 255}},
      {"rgba, interlaced",
       Png(2, 1, 8, 6, {0, 1, 2, 3, 4, 0, 5, 6, 7, 8}, "", true),
       {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const auto& [form, file, pixels] : cases) {
    EXPECT_EQ(DecodeImage(file).pixels, pixels) << form;
  }
}

std::string Picture(const std::string& name) {
  return files::Read(test::SourcePath("tests/platform/render/pictures/" + name));
}

TEST(Bitmap, JpegFormsBecomeOpaqueRgba) {
  const std::tuple<const char*, int, int> cases[] = {{"plain.jpg", 16, 16},
                                                     {"progressive.jpg", 24, 16},
                                                     {"restarts.jpg", 17, 9},
                                                     {"gray.jpg", 16, 8},
                                                     {"cmyk.jpg", 8, 8}};
  // A size such as 17 x 9 does not fill whole blocks of eight, so the decoder has to cut off the
  // surplus.
  for (const auto& [name, width, height] : cases) {
    const Bitmap bitmap = DecodeImage(Picture(name));
    EXPECT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(width, height)) << name;
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
      // JPEG carries no alpha, so each fourth byte has to be filled in as 255.
      EXPECT_EQ(bitmap.pixels[i + 3], 255) << name << " " << i;
      // The string view compares the text; two plain char pointers would compare as addresses.
      if (name == std::string_view("gray.jpg")) {
        EXPECT_TRUE(bitmap.pixels[i] == bitmap.pixels[i + 1] &&
                    bitmap.pixels[i] == bitmap.pixels[i + 2])
            << i;
      }
    }
  }
}

// A picture as paint programs leave it: a pHYs and a tEXt chunk before the pixels.
std::string PngWithNotes() {
  const std::string plain = EncodePng(Pattern(8, 8));
  // The signature takes 8 bytes and the header chunk 25: 13 of data and 12 around them.
  constexpr std::size_t AFTER_HEADER = 33;
  // The text holds a zero byte between keyword and content, hence its explicit length of 12.
  return plain.substr(0, AFTER_HEADER) + Chunk("pHYs", {0, 0, 0x0b, 0x13, 0, 0, 0x0b, 0x13, 1}) +
         Chunk("tEXt", std::string("Comment\0made", 12)) + plain.substr(AFTER_HEADER);
}

// Where each chunk's length is: after the signature, each chunk is a length, a type, its data
// and a CRC.
std::vector<std::size_t> ChunkLengthsOf(const std::string& png) {
  std::vector<std::size_t> offsets;
  // Goes on while a length and a type still fit, so the four bytes read below exist.
  for (std::size_t at = 8; at + 8 <= png.size();) {
    offsets.push_back(at);
    // The bytes go through an unsigned type first, since a negative char would set all the higher
    // bits.
    const auto length = static_cast<std::uint32_t>(
        static_cast<std::uint8_t>(png[at]) << 24 | static_cast<std::uint8_t>(png[at + 1]) << 16 |
        static_cast<std::uint8_t>(png[at + 2]) << 8 | static_cast<std::uint8_t>(png[at + 3]));
    // Length, type and CRC take four bytes each. From the header at 8, with 13 bytes of data, this
    // leads to 33.
    at += 12 + length;
  }
  return offsets;
}

TEST(Bitmap, AChunkThatRunsPastTheEndIsDamage) {
  const std::string file = PngWithNotes();
  for (const std::string type : {"pHYs", "tEXt"}) {
    // The search finds the type, and the length is the four bytes in front of it.
    const std::size_t at = file.find(type) - 4;
    // The data starts 8 bytes after the length field, so the first value overshoots the end by
    // just 8 bytes. It is still smaller than the file, so a comparison with the file's size would
    // not catch it.
    for (const std::uint32_t length : {static_cast<std::uint32_t>(file.size() - at), 0x100000u}) {
      const std::string damaged = file.substr(0, at) + BigEndian(length) + file.substr(at + 4);
      EXPECT_THAT([&] { DecodeImage(damaged); },
                  ThrowsMessage<FormatException>(HasSubstr("the image is damaged")))
          << type << " " << length;
    }
  }
  EXPECT_THAT(
      [] {
        // The chunks are intact, but the pixels would need 256 million bytes and the data unpacks
        // to five.
        DecodeImage(Png(8000, 8000, 8, 6, {0, 0, 0, 0, 0}));
      },
      ThrowsMessage<FormatException>(HasSubstr("cannot hold 8000 x 8000 pixels")));
}

// Either way, the decoder finishes: a damaged length once made it read the same bytes for ever.
void DecodesOrRefuses(const std::string& file, const std::string& damage) {
  // Another type of exception is not caught and fails the test.
  try {
    const Bitmap bitmap = DecodeImage(file);
    // A picture decoded in spite of the damage must still have as many bytes as its size says.
    EXPECT_EQ(bitmap.pixels.size(), std::size_t{4} * bitmap.width * bitmap.height) << damage;
  } catch (const FormatException&) {
  }
}

TEST(Bitmap, DamagedPicturesDecodeOrAreRefused) {
  // The offsets of the lengths are known for the PNG file; the JPEG files get empty lists and skip
  // that part.
  std::vector<std::pair<std::string, std::vector<std::size_t>>> pictures{
      {PngWithNotes(), ChunkLengthsOf(PngWithNotes())}};
  for (const char* name : {"plain.jpg", "progressive.jpg", "restarts.jpg"}) {
    pictures.emplace_back(Picture(name), std::vector<std::size_t>());
  }
  for (const auto& [file, lengths] : pictures) {
    // Each position is used twice: the file is cut before it, and then the whole file is taken
    // with that byte inverted.
    for (std::size_t at = 0; at < file.size(); ++at) {
      DecodesOrRefuses(file.substr(0, at), fmt::format("cut at {}", at));
      std::string flipped = file;
      flipped[at] = static_cast<char>(~flipped[at]);
      DecodesOrRefuses(flipped, fmt::format("flipped at {}", at));
    }
    for (const std::size_t at : lengths) {
      // The largest value wraps around if the 12 bytes around the data are added in 32 bits: the
      // sum is 11, and a decoder relying on it would lose its place.
      for (const std::uint32_t length : {0u, 1u, 9u, 0x7fffffffu, 0xffffffffu}) {
        DecodesOrRefuses(file.substr(0, at) + BigEndian(length) + file.substr(at + 4),
                         fmt::format("length {} at {}", length, at));
      }
    }
  }
}

TEST(Bitmap, PngRefusesPixelsThatDoNotMatchTheSize) {
  Bitmap bitmap = Pattern(4, 4);
  // Leaves 63 bytes where 4 x 4 pixels need 64.
  bitmap.pixels.pop_back();
  EXPECT_THROW(EncodePng(bitmap), ArgumentException);
  // Here the bytes do match the size of zero by zero; it is the empty picture itself that is
  // refused, with another exception.
  EXPECT_THROW(EncodePng(Bitmap{}), FormatException);
}

}  // namespace
}  // namespace gannet
