#pragma once

namespace gannet {

// The screen's proportion and the platform, as noted at start-up.
struct XSystemInfo {
  enum class PlatformName { Android, Ios, Window, Mac, WebGL };

  static inline float ScreenProportion = 0;
  static inline PlatformName targetPlatform = PlatformName::Android;

  static bool Init(PlatformName platform = PlatformName::Android);
};

}  // namespace gannet
