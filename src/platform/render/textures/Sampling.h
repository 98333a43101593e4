#pragma once

#include <cstdint>

namespace gannet {

enum class FilterMode { Point, Bilinear, Trilinear };

enum class TextureWrapMode { Repeat, Clamp, Mirror };

// How a shader reads between and beyond a texture's pixels. Most textures say it with one filter
// mode and one wrap mode; a model's sampler sets each part on its own.
struct Sampling {
  enum class Blend : uint8_t { Nearest, Linear };

  constexpr Sampling() = default;
  constexpr Sampling(FilterMode filter, TextureWrapMode wrap)
      : magnify(filter == FilterMode::Point ? Blend::Nearest : Blend::Linear),
        minify(magnify),
        betweenLevels(filter == FilterMode::Trilinear ? Blend::Linear : Blend::Nearest),
        wrapU(wrap),
        wrapV(wrap) {}

  Blend magnify = Blend::Linear;
  Blend minify = Blend::Linear;          // within one mipmap level
  Blend betweenLevels = Blend::Nearest;  // for a texture that has mipmaps
  TextureWrapMode wrapU = TextureWrapMode::Clamp;
  TextureWrapMode wrapV = TextureWrapMode::Clamp;

  bool operator==(const Sampling&) const = default;
};

}  // namespace gannet
