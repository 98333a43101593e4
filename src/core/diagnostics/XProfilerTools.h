#pragma once

#include <array>

#include "platform/ui/gui/Gui.h"

namespace gannet {

// Shows the heap in use and the device's texture memory in the screen's top left corner.
class XProfilerTools : public GuiBehaviour {
public:
  const std::string& GetStatsText() const { return statsText; }

private:
  static constexpr int64_t MBSIZE = 1048576;

  void Update() override;
  void OnGUI() override;

  std::string statsText;
  // The megabytes that the text shows.
  std::array<int64_t, 2> mShown{-1, -1};
};

}  // namespace gannet
