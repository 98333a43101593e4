#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gannet {

// Channels from 0 to 1. The default is opaque black.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static const Color WHITE, BLACK, CLEAR, GRAY, RED, GREEN, BLUE, YELLOW, CYAN, MAGENTA;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::RED{1, 0, 0, 1};
inline constexpr Color Color::GREEN{0, 1, 0, 1};
inline constexpr Color Color::BLUE{0, 0, 1, 1};
inline constexpr Color Color::YELLOW{1, 1, 0, 1};
inline constexpr Color Color::CYAN{0, 1, 1, 1};
inline constexpr Color Color::MAGENTA{1, 0, 1, 1};

// A byte a channel, as vertices and pixels hold it.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  bool operator==(const Color32&) const = default;
};

Color32 ToColor32(const Color& color);
Color ToColor(Color32 color);

// The sRGB encoding of a linear colour, in which displays and Gannet's colours are given. Alpha
// stays as it is.
Color EncodeSrgb(const Color& linear);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "red", in any letter case.
std::optional<Color> ParseColor(std::string_view text);

// "RRGGBBAA".
std::string ToHex(Color32 color);

}  // namespace gannet
