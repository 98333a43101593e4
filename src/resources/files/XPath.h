#pragma once

#include <string>

namespace gannet {

// The process-wide folder roots, without a trailing separator. Lua may change them.
struct XPath {
  // The file that names the persistent folder in editor mode.
  static std::string settingSavePath;
  static std::string persistentDataPath;
  static std::string streamingAssetsPath;
  static std::string dataPath;

  // Fills the three roots, anew at every call.
  static void Init();
};

}  // namespace gannet
