#pragma once

#include <string>

#include "platform/base/Callback.h"

namespace gannet {

// The running application: its folders and the notices of the system around it.
class Application {
public:
  // Set before the first scene loads. They have no trailing separator.
  static std::string dataPath;             // the package
  static std::string streamingAssetsPath;  // the package's loose files and bundles
  static std::string persistentDataPath;   // writable, and kept between runs

  // No window and no sound device.
  static bool isHeadless;

  // The frames a second that a window aims at; 0 or less means the display's.
  static int targetFrameRate;

  static Action lowMemory;

  // The run ends after this frame.
  static void Quit();
  static bool IsQuitting();

  // For the window and for test scripts. Only a change reaches the behaviours.
  static void SetPaused(bool paused);
  static bool IsPaused();
};

}  // namespace gannet
