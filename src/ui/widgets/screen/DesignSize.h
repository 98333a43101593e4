#pragma once

namespace gannet {

// The portrait screen that the UI is designed for, in UI units.
constexpr float DESIGN_WIDTH = 720;
constexpr float DESIGN_HEIGHT = 1280;
constexpr float DESIGN_PROPORTION = DESIGN_WIDTH / DESIGN_HEIGHT;

}  // namespace gannet
