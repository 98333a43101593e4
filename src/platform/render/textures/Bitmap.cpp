#include "platform/render/textures/Bitmap.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstddef>
#include <cstring>

#include "platform/base/Exception.h"

namespace gannet {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";

// Far above what any picture of ours has, far below what would take long.
constexpr int MAX_PNG_CHUNKS = 1000;
constexpr png_alloc_size_t MAX_PNG_CHUNK_SIZE = png_alloc_size_t{8} << 20;
constexpr int MAX_JPEG_SCANS = 500;

std::uint32_t ReadBigEndian(std::string_view file, std::size_t offset, std::size_t size) {
  if (offset + size > file.size()) {
    throw FormatException("the image is cut short");
  }
  std::uint32_t number = 0;
  for (const char byte : file.substr(offset, size)) {
    number = number << 8 | static_cast<std::uint8_t>(byte);
  }
  return number;
}

void CheckSize(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > MAX_TEXTURE_SIZE || height > MAX_TEXTURE_SIZE) {
    throw FormatException("the image is {} x {}; each side must be from 1 to {}", width, height,
                          MAX_TEXTURE_SIZE);
  }
}

bool IsFrameHeader(std::uint32_t marker) {
  return (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

void CheckJpegSize(std::string_view file) {
  std::size_t offset = JPEG_SIGNATURE.size();
  while (ReadBigEndian(file, offset, 1) == 0xff) {
    const std::uint32_t marker = ReadBigEndian(file, offset + 1, 1);
    if (IsFrameHeader(marker)) {
      return CheckSize(ReadBigEndian(file, offset + 7, 2), ReadBigEndian(file, offset + 5, 2));
    }
    if (marker == 0xff) {
      ++offset;
    } else if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) {
      break;
    } else {
      offset += 2 + ReadBigEndian(file, offset + 2, 2);
    }
  }
  throw FormatException("the JPEG image has no frame header");
}

// Deflate gives at most 1032 bytes for one: two bits for a copy of 258.
void CheckPngDataSize(std::string_view file, std::uint32_t width, std::uint32_t height) {
  constexpr std::uint64_t MAX_DEFLATE_RATIO = 1032;
  constexpr int CHANNELS[] = {1, 0, 3, 1, 2, 0, 4};
  const std::uint32_t depth = ReadBigEndian(file, 24, 1);
  const std::uint32_t form = ReadBigEndian(file, 25, 1);
  const std::uint64_t bits = form < std::size(CHANNELS) ? depth * CHANNELS[form] : 0;
  const std::uint64_t rows = height * (1 + (width * bits + 7) / 8);
  if (rows > file.size() * MAX_DEFLATE_RATIO) {
    throw FormatException("the image is damaged: {} bytes cannot hold {} x {} pixels", file.size(),
                          width, height);
  }
}

// Every chunk up to the end must lie inside the file. The library would allocate the length that a
// damaged chunk claims before it finds the data missing.
void CheckPngChunks(std::string_view file) {
  constexpr std::size_t CHUNK_FRAME = 12;  // length, type and CRC
  for (std::size_t at = PNG_SIGNATURE.size(); at < file.size();) {
    const std::uint32_t length = ReadBigEndian(file, at, 4);
    const std::string_view type = file.substr(at + 4, 4);
    if (file.size() - at < CHUNK_FRAME || length > file.size() - at - CHUNK_FRAME) {
      throw FormatException("the image is damaged: a chunk runs past the end of the file");
    }
    if (type == "IEND") {
      break;
    }
    at += CHUNK_FRAME + length;
  }
}

// The size is checked first because a small file can claim gigabytes of pixels.
void CheckImageSize(std::string_view file) {
  if (file.starts_with(PNG_SIGNATURE) && file.size() > 16 && file.substr(12, 4) == "IHDR") {
    const std::uint32_t width = ReadBigEndian(file, 16, 4);
    const std::uint32_t height = ReadBigEndian(file, 20, 4);
    CheckSize(width, height);
    CheckPngDataSize(file, width, height);
    CheckPngChunks(file);
  } else if (file.starts_with(JPEG_SIGNATURE)) {
    CheckJpegSize(file);
  } else {
    throw FormatException("not a PNG or JPEG image");
  }
}

// Both libraries report errors by a long jump, which must not cross a C++ frame that owns
// anything: the decoders below keep what they own in these structs, outside the frame that jumps.
// Reading past the end of the data is an error in both, so that no damaged length can make a
// decoder read the same bytes again.
struct PngRead {
  std::string_view file;
  std::size_t offset = 0;
  char error[256] = "";
  Bitmap bitmap;
  std::vector<png_bytep> rows;
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  auto& read = *static_cast<PngRead*>(png_get_error_ptr(png));
  std::snprintf(read.error, sizeof read.error, "%s", message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {
  // A damaged ancillary chunk is skipped; the picture is all that is read.
}

void ReadPngBytes(png_structp png, png_bytep to, png_size_t size) {
  auto& read = *static_cast<PngRead*>(png_get_io_ptr(png));
  if (read.file.size() - read.offset < size) {
    png_error(png, "the file ends in the middle of a chunk");
  }
  std::memcpy(to, read.file.data() + read.offset, size);
  read.offset += size;
}

// Every form becomes 8-bit RGBA without gamma correction: a palette and grays are expanded, a
// transparent colour becomes alpha, 16 bits keep their high byte and opaque forms gain alpha 255.
void DecodePng(PngRead& read) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, OnPngError, OnPngWarning);
  if (png == nullptr) {
    throw FormatException("the image is damaged: out of memory");
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    throw FormatException("the image is damaged: out of memory");
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw FormatException("the image is damaged: {}", read.error);
  }
  png_set_read_fn(png, &read, ReadPngBytes);
  png_set_user_limits(png, MAX_TEXTURE_SIZE, MAX_TEXTURE_SIZE);
  png_set_chunk_cache_max(png, MAX_PNG_CHUNKS);
  png_set_chunk_malloc_max(png, MAX_PNG_CHUNK_SIZE);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const auto width = static_cast<int>(png_get_image_width(png, info));
  const auto height = static_cast<int>(png_get_image_height(png, info));
  const std::size_t pitch = std::size_t{4} * width;
  if (png_get_rowbytes(png, info) != pitch) {
    png_error(png, "the pixels are of no known form");
  }
  read.bitmap = {width, height, std::vector<std::uint8_t>(pitch * height)};
  read.rows.resize(height);
  for (int row = 0; row < height; ++row) {
    read.rows[row] = read.bitmap.pixels.data() + (height - 1 - row) * pitch;
  }
  png_read_image(png, read.rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

struct JpegSource {
  jpeg_source_mgr manager;
  bool ended;
};

struct JpegRead {
  JpegErrors errors{};
  JpegSource source{};
  jpeg_progress_mgr progress{};
  Bitmap bitmap;
};

[[noreturn]] void OnJpegError(j_common_ptr jpeg) {
  auto& errors = *reinterpret_cast<JpegErrors*>(jpeg->err);
  jpeg->err->format_message(jpeg, errors.message);
  std::longjmp(errors.jump, 1);
}

void OnJpegMessage(j_common_ptr, int) {
  // Warnings of damaged data are not shown; such a picture decodes as well as it can.
}

// At the end of the data comes one end marker, as when a file lacks only that, which libjpeg takes
// as the end of the picture, the rest grey; asking again is an error.
boolean OnJpegEnd(j_decompress_ptr jpeg) {
  static constexpr JOCTET END[] = {0xff, JPEG_EOI};
  auto& source = *reinterpret_cast<JpegSource*>(jpeg->src);
  if (source.ended) {
    ERREXIT(jpeg, JERR_INPUT_EOF);
  }
  source.ended = true;
  source.manager.next_input_byte = END;
  source.manager.bytes_in_buffer = sizeof END;
  return TRUE;
}

void SkipJpegBytes(j_decompress_ptr jpeg, long count) {
  if (count > 0) {
    if (static_cast<std::size_t>(count) > jpeg->src->bytes_in_buffer) {
      ERREXIT(jpeg, JERR_INPUT_EOF);
    }
    jpeg->src->next_input_byte += count;
    jpeg->src->bytes_in_buffer -= static_cast<std::size_t>(count);
  }
}

// With a text that owns nothing: the jump passes over destructors.
[[noreturn]] void RefuseJpeg(j_decompress_ptr jpeg, const char* message) {
  auto& errors = *reinterpret_cast<JpegErrors*>(jpeg->err);
  std::snprintf(errors.message, sizeof errors.message, "%s", message);
  std::longjmp(errors.jump, 1);
}

// A progressive file may have any number of scans, each of which is a pass over the whole picture.
void CountJpegScans(j_common_ptr jpeg) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(jpeg);
  if (jpeg->is_decompressor && decompress->input_scan_number > MAX_JPEG_SCANS) {
    RefuseJpeg(decompress, "it has too many scans");
  }
}

void DecodeJpegInto(JpegRead& read, jpeg_decompress_struct& jpeg, std::string_view file) {
  if (setjmp(read.errors.jump)) {
    jpeg_destroy_decompress(&jpeg);
    throw FormatException("the image is damaged: {}", read.errors.message);
  }
  jpeg_create_decompress(&jpeg);
  jpeg_source_mgr& source = read.source.manager;
  source.next_input_byte = reinterpret_cast<const JOCTET*>(file.data());
  source.bytes_in_buffer = file.size();
  source.init_source = [](j_decompress_ptr) {};
  source.fill_input_buffer = OnJpegEnd;
  source.skip_input_data = SkipJpegBytes;
  source.resync_to_restart = jpeg_resync_to_restart;
  source.term_source = [](j_decompress_ptr) {};
  jpeg.src = &source;
  read.progress.progress_monitor = CountJpegScans;
  jpeg.progress = &read.progress;
  jpeg_read_header(&jpeg, TRUE);
  if (jpeg.image_width > MAX_TEXTURE_SIZE || jpeg.image_height > MAX_TEXTURE_SIZE) {
    RefuseJpeg(&jpeg, "its frames differ in size");
  }
  const bool isCmyk = jpeg.num_components == 4;
  jpeg.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg);
  const auto width = static_cast<int>(jpeg.output_width);
  const auto height = static_cast<int>(jpeg.output_height);
  const std::size_t pitch = std::size_t{4} * width;
  read.bitmap = {width, height, std::vector<std::uint8_t>(pitch * height)};
  while (jpeg.output_scanline < jpeg.output_height) {
    JSAMPROW row = read.bitmap.pixels.data() + (height - 1 - jpeg.output_scanline) * pitch;
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  jpeg_destroy_decompress(&jpeg);
  if (isCmyk) {
    // As other programs write it: each of the four inverted, so that 255 is no ink.
    for (std::size_t i = 0; i < read.bitmap.pixels.size(); i += 4) {
      std::uint8_t* pixel = read.bitmap.pixels.data() + i;
      const unsigned black = pixel[3];
      for (int channel = 0; channel < 3; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * black / 255);
      }
      pixel[3] = 0xff;
    }
  }
}

Bitmap DecodeJpeg(std::string_view file) {
  JpegRead read;
  jpeg_decompress_struct jpeg{};
  jpeg.err = jpeg_std_error(&read.errors.manager);
  read.errors.manager.error_exit = OnJpegError;
  read.errors.manager.emit_message = OnJpegMessage;
  DecodeJpegInto(read, jpeg, file);
  return std::move(read.bitmap);
}

void AppendBigEndian(std::string& file, std::uint32_t number) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    file.push_back(static_cast<char>(number >> shift & 0xff));
  }
}

void AppendChunk(std::string& file, std::string_view type, std::string_view data) {
  AppendBigEndian(file, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = file.size();
  file.append(type).append(data);
  const auto* checked = reinterpret_cast<const Bytef*>(file.data() + start);
  AppendBigEndian(file, static_cast<std::uint32_t>(crc32(0, checked, file.size() - start)));
}

// Each row is stored with the "up" filter, which suits screens of flat colour and gradients, and
// compressed for speed: screenshots are taken often and read by people and tests alike.
std::string CompressRows(const Bitmap& bitmap) {
  const std::size_t pitch = std::size_t{4} * bitmap.width;
  std::string rows((pitch + 1) * bitmap.height, '\0');
  for (int row = 0; row < bitmap.height; ++row) {
    const std::uint8_t* line = bitmap.pixels.data() + (bitmap.height - 1 - row) * pitch;
    const std::uint8_t* above = row == 0 ? nullptr : line + pitch;
    char* to = rows.data() + row * (pitch + 1);
    to[0] = 2;
    for (std::size_t i = 0; i < pitch; ++i) {
      to[i + 1] = static_cast<char>(line[i] - (above ? above[i] : 0));
    }
  }
  uLongf size = compressBound(rows.size());
  std::string compressed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                reinterpret_cast<const Bytef*>(rows.data()), rows.size(), Z_BEST_SPEED) != Z_OK) {
    throw IOException("cannot compress the PNG image");
  }
  compressed.resize(size);
  return compressed;
}

}  // namespace

Bitmap DecodeImage(std::string_view file) {
  CheckImageSize(file);
  if (file.starts_with(JPEG_SIGNATURE)) {
    return DecodeJpeg(file);
  }
  PngRead read{file};
  DecodePng(read);
  return std::move(read.bitmap);
}

std::string EncodePng(const Bitmap& bitmap) {
  CheckSize(bitmap.width, bitmap.height);
  if (bitmap.pixels.size() != std::size_t{4} * bitmap.width * bitmap.height) {
    throw ArgumentException("the picture has {} bytes for {} x {} pixels", bitmap.pixels.size(),
                            bitmap.width, bitmap.height);
  }
  std::string header;
  AppendBigEndian(header, bitmap.width);
  AppendBigEndian(header, bitmap.height);
  header.append(
      {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, standard filters, no interlace
  std::string file(PNG_SIGNATURE);
  AppendChunk(file, "IHDR", header);
  AppendChunk(file, "IDAT", CompressRows(bitmap));
  AppendChunk(file, "IEND", {});
  return file;
}

}  // namespace gannet
