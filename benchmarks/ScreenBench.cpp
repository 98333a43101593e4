#include <cstdlib>

#include "Bench.h"
#include "platform/host/Screen.h"
#include "platform/host/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/backend/GraphicsDevice.h"
#include "support/Runtime.h"
#include "support/VirtualDisplay.h"

namespace gannet::bench {
namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;

// A menu: a panel of buttons, each a picture with a label, over the main camera's background.
std::string StillMenu() {
  std::vector<std::string> rows;
  for (int row = 0; row < 200; ++row) {
    rows.push_back(fmt::format(R"({{"components": [
        {{"type": "RectTransform", "anchoredPosition": [{}, {}], "sizeDelta": [160, 20]}},
        {{"type": "Image", "color": "#f0b030"}}],
      "children": [{{"components": [{{"type": "RectTransform", "sizeDelta": [160, 20]}},
        {{"type": "Text", "text": "Button {}", "fontSize": 16, "color": "#102030"}}]}}]}})",
                               row % 4 * 170 - 255, row / 4 * 24 - 600, row));
  }
  return fmt::format(R"({{"layer": "UI", "components": [{{"type": "RectTransform"}},
      {{"type": "Canvas"}}], "children": [{}]}})",
                     fmt::join(rows, ","));
}

}  // namespace

// The full-screen clears and copies that one frame of a still menu asks for in a window, in
// screens' worth of pixels.
GANNET_BENCH(screen_passes, 1) {
  // Left to end with this process, after the window's connection.
  const auto* display = new test::VirtualDisplay(fmt::format("{}x{}", WIDTH, HEIGHT));
  setenv("DISPLAY", display->Name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  test::Runtime runtime;
  Window::Open("Gannet", WIDTH, HEIGHT);
  Create<GameObject>()->AddComponent<Camera>();
  runtime.Spawn(StillMenu());
  runtime.Frames(10);
  const PassPixels before = GraphicsDevice::Get().CountPassPixels();
  runtime.Frames(1);
  const PassPixels after = GraphicsDevice::Get().CountPassPixels();
  const int64_t pixels = after.cleared - before.cleared + after.copied - before.copied;
  return static_cast<double>(pixels) / (int64_t{Screen::Width()} * Screen::Height());
}

}  // namespace gannet::bench
