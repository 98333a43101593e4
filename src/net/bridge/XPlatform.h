#pragma once

#include <string>

namespace gannet {

// The process-wide platform flags and the build's resource version. Scripts read and set them all.
class XPlatform {
public:
  // Makes the scene object that receives the phone side's messages.
  static void Init();

  static inline std::string JaveClassName = "com.gannet.bridge.SdkBridge";
  static inline std::string JaveUtilityClassName = "com.gannet.bridge.Utility";
  static inline std::string ResourceVersion = "0.0.1";
  static inline bool useJit = false;
  static inline bool isWXIos = false;
  static inline bool isWXWindows = false;
  static inline bool isWXAndroid = false;
  static inline bool isWXDevtools = false;
  static inline bool isEditorMode = false;
};

}  // namespace gannet
