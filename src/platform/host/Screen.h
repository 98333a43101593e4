#pragma once

#include "platform/base/Geometry.h"

namespace gannet {

enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4
};

// The surface that frames are drawn on, in pixels with the origin at the bottom left.
class Screen {
public:
  static constexpr int MAX_SIDE = 8192;

  static int Width();
  static int Height();
  static Vector2 Size() { return {Width(), Height()}; }

  // Portrait unless it is wider than high.
  static ScreenOrientation Orientation();
  // Portrait either way up.
  static bool IsPortrait();

  // The part that no notch covers.
  static Rect SafeArea();

  // For the window and for test scripts. A new size makes the whole screen safe again.
  static void Resize(int width, int height);
  static void SetSafeArea(const Rect& area);
};

}  // namespace gannet
