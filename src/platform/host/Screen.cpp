/*
 * Holds the size and safe area of the drawing surface, a 720 by 1280 portrait screen until Resize
 * or SetSafeArea replaces them.
 */
#include "platform/host/Screen.h"

namespace gannet {
namespace {

int sWidth = 720;
int sHeight = 1280;
Rect sSafeArea{0, 0, 720, 1280};

}  // namespace

int Screen::Width() {
  return sWidth;
}

int Screen::Height() {
  return sHeight;
}

ScreenOrientation Screen::Orientation() {
  return sWidth > sHeight ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

bool Screen::IsPortrait() {
  const ScreenOrientation orientation = Orientation();
  return orientation == ScreenOrientation::Portrait ||
         orientation == ScreenOrientation::PortraitUpsideDown;
}

Rect Screen::SafeArea() {
  return sSafeArea;
}

void Screen::Resize(int width, int height) {
  sWidth = Clamp(width, 1, MAX_SIDE);
  sHeight = Clamp(height, 1, MAX_SIDE);
  // Size() reads the two clamped sides, so this has to come after them.
  sSafeArea = Rect::MinMax({}, Size());
}

void Screen::SetSafeArea(const Rect& area) {
  // An area whose far corner is not finite is ignored and the old one stays.
  if (IsFinite(area.Max())) {
    sSafeArea = area.Intersection(Rect::MinMax({}, Size()));
  }
}

}  // namespace gannet
