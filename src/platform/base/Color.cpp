/*
 * Converts colours between floats, bytes, sRGB and text. Names and "#" codes share one digit
 * reader, since the table of names holds hex digits too.
 */
#include "platform/base/Color.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "platform/base/Scalar.h"
#include "platform/base/Text.h"

namespace gannet {
namespace {

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"aqua", "00ffff"},    {"black", "000000"},    {"blue", "0000ff"},      {"brown", "a52a2a"},
    {"cyan", "00ffff"},    {"darkblue", "00008b"}, {"fuchsia", "ff00ff"},   {"gray", "808080"},
    {"green", "008000"},   {"grey", "808080"},     {"lightblue", "add8e6"}, {"lime", "00ff00"},
    {"magenta", "ff00ff"}, {"maroon", "800000"},   {"navy", "000080"},      {"olive", "808000"},
    {"orange", "ffa500"},  {"purple", "800080"},   {"red", "ff0000"},       {"silver", "c0c0c0"},
    {"teal", "008080"},    {"white", "ffffff"},    {"yellow", "ffff00"}};

std::optional<Color> ParseDigits(std::string_view digits) {
  // Up to four digits are read as one a channel, more as two, so only 3, 4, 6 or 8 digits pass.
  // Without digits for it, alpha stays 255.
  const size_t width = digits.size() <= 4 ? 1 : 2;
  if (digits.size() != 3 * width && digits.size() != 4 * width) {
    return std::nullopt;
  }
  uint8_t channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* start = digits.data() + i * width;
    // The parse stops at the first character that is not a hex digit, so "1g" ends short of the
    // full width and is refused.
    if (std::from_chars(start, start + width, channels[i], 16).ptr != start + width) {
      return std::nullopt;
    }
    // Repeats a single digit: "f" is 15, and 15 * 17 is 255, the same as "ff".
    channels[i] *= width == 1 ? 17 : 1;
  }
  return ToColor({channels[0], channels[1], channels[2], channels[3]});
}

uint8_t ToByte(float channel) {
  // The cast cuts off the fraction, so adding a half rounds to the nearest: 0.5 gives 127.5, then
  // 128. The clamp keeps the result within a byte.
  return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

}  // namespace

Color EncodeSrgb(const Color& linear) {
  const auto encode = [](float value) {
    value = Clamp01(value);
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
  };
  return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

Color32 ToColor32(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Color32 color) {
  return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

std::optional<Color> ParseColor(std::string_view text) {
  if (text.starts_with('#')) {
    // Digits without the "#" are looked up as a name instead, and so give nothing.
    return ParseDigits(text.substr(1));
  }
  for (const auto& [name, digits] : NAMED_COLORS) {
    if (EqualsIgnoreCase(name, text)) {
      return ParseDigits(digits);
    }
  }
  return std::nullopt;
}

std::string ToHex(Color32 color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

}  // namespace gannet
