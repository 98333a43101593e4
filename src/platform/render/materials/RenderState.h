#pragma once

#include <cstdint>

namespace gannet {

// The numbers of these enumerations are stored in material files and set from Lua.

enum class BlendMode : std::uint8_t {
  Zero,
  One,
  DstColor,
  SrcColor,
  OneMinusDstColor,
  SrcAlpha,
  OneMinusSrcColor,
  DstAlpha,
  OneMinusDstAlpha,
  SrcAlphaSaturate,
  OneMinusSrcAlpha,
};

enum class CompareFunction : std::uint8_t {
  Disabled,
  Never,
  Less,
  Equal,
  LessEqual,
  Greater,
  NotEqual,
  GreaterEqual,
  Always,
};

enum class StencilOp : std::uint8_t { Keep, Zero, Replace, Increment, Decrement, Invert };

enum class CullMode : std::uint8_t { Off, Front, Back };

// The top bit of the stencil buffer belongs to sprite masks; the UI's masks use the others.
inline constexpr std::uint8_t SPRITE_MASK_STENCIL_BIT = 0x80;

struct StencilState {
  CompareFunction compare = CompareFunction::Disabled;
  StencilOp pass = StencilOp::Keep;
  std::uint8_t reference = 0;
  std::uint8_t readMask = 0xff;
  std::uint8_t writeMask = 0xff;

  bool operator==(const StencilState&) const = default;
};

struct BlendState {
  BlendMode sourceColor = BlendMode::One;
  BlendMode destinationColor = BlendMode::Zero;
  BlendMode sourceAlpha = BlendMode::One;
  BlendMode destinationAlpha = BlendMode::Zero;

  bool operator==(const BlendState&) const = default;
};

// The fixed-function settings of one draw. Front faces wind clockwise.
struct RenderState {
  BlendState blend;
  StencilState stencil;
  CullMode cull = CullMode::Back;
  CompareFunction depthTest = CompareFunction::LessEqual;
  bool depthWrite = true;
  bool colorWrite = true;
};

}  // namespace gannet
