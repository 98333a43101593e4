#pragma once

#include <string_view>

#include "platform/base/Math.h"

namespace gannet {

// The desktop's stand-in for a phone's screen: one window with an OpenGL ES 3 context, whose
// framebuffer has depth and stencil and no alpha. What happens to it goes to Input, Screen and
// Application. It stays open until the process ends.
class Window {
public:
  // Before anything is drawn. A window too large for the display is shrunk, keeping its shape.
  // Raises when it cannot be opened.
  static void Open(std::string_view title, int width, int height);
  static bool IsOpen();

  // Before each frame. Without a window it does nothing.
  static void PollEvents();
  static Vector2Int PixelSize();
  // Shows what was drawn.
  static void Present();
};

}  // namespace gannet
