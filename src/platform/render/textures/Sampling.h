#pragma once

namespace gannet {

enum class FilterMode { Point, Bilinear, Trilinear };

enum class TextureWrapMode { Repeat, Clamp, Mirror };

// How a shader reads between and beyond a texture's pixels.
struct Sampling {
  FilterMode filter = FilterMode::Bilinear;
  TextureWrapMode wrap = TextureWrapMode::Clamp;

  bool operator==(const Sampling&) const = default;
};

}  // namespace gannet
