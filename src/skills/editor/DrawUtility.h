#pragma once

#include <array>

#include "platform/base/Color.h"
#include "skills/math/Vector.h"

namespace gannet::skills {

// The colours of the editor's debug lines.
struct DrawUtility {
  enum ColorIndex {
    _Color_black,
    _Color_white,
    _Color_blue,
    _Color_cyan,
    _Color_gray,
    _Color_green,
    _Color_grey,
    _Color_red,
    _Color_magenta,
    _Color_yellow
  };

  static constexpr std::array<Color, 10> colors{
      Color::BLACK,   Color::WHITE,
      Color::BLUE,    Color::CYAN,
      Color::GRAY,    Color::GREEN,
      Color::GRAY,    Color::RED,
      Color::MAGENTA, Color{1, 235 / 255.0f, 4 / 255.0f, 1}};

  // White for an index outside the table.
  static constexpr Color getColor(int color) {
    return colors[color >= 0 && color < std::ssize(colors) ? color : _Color_white];
  }

  // The editor's drawing hook: the run time itself draws nothing.
  static void drawLine(Vector3 /*p1*/, Vector3 /*p2*/, ColorIndex /*color*/) {}
};

}  // namespace gannet::skills
