#include "platform/render/textures/Bitmap.h"

#include <SDL_image.h>
#include <zlib.h>

#include <cstring>
#include <memory>

#include "platform/base/Exception.h"

namespace gannet {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";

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

// The size is checked first because a small file can claim gigabytes of pixels.
Surface Load(std::string_view file) {
  const bool isPng = file.starts_with(PNG_SIGNATURE);
  if (isPng && file.size() > 16 && file.substr(12, 4) == "IHDR") {
    CheckSize(ReadBigEndian(file, 16, 4), ReadBigEndian(file, 20, 4));
  } else if (file.starts_with(JPEG_SIGNATURE)) {
    CheckJpegSize(file);
  } else {
    throw FormatException("not a PNG or JPEG image");
  }
  const auto size = static_cast<int>(CheckedCount(std::ssize(file), INT32_MAX));
  const Stream stream(SDL_RWFromConstMem(file.data(), size), SDL_FreeRW);
  return {isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
}

void CopyRowsFlipped(const std::uint8_t* from, std::size_t fromPitch, std::uint8_t* to,
                     std::size_t toPitch, int width, int height) {
  for (int row = 0; row < height; ++row) {
    std::memcpy(to + row * toPitch, from + (height - 1 - row) * fromPitch, std::size_t{4} * width);
  }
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
  const Surface loaded = Load(file);
  const Surface rgba(
      loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
      SDL_FreeSurface);
  if (!rgba) {
    throw FormatException("the image is damaged: {}", SDL_GetError());
  }
  const std::size_t pitch = std::size_t{4} * rgba->w;
  Bitmap bitmap{rgba->w, rgba->h, std::vector<std::uint8_t>(pitch * rgba->h)};
  CopyRowsFlipped(static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch, bitmap.pixels.data(),
                  pitch, rgba->w, rgba->h);
  return bitmap;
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
