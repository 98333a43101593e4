#pragma once

#include <string_view>

#include "platform/scene/SceneManager.h"

namespace gannet {

// The installed package: a folder that the packer wrote. docs/content.md shows its layout.
class Package {
public:
  static constexpr std::string_view RESOURCES_FILE = "resources.pack";
  static constexpr std::string_view STREAMING_FOLDER = "StreamingAssets";
  static constexpr std::string_view BUNDLE_FOLDER = "StreamingAssets/Assets";
  static constexpr std::string_view START_SCENE = "Start";

  // Sets the application's package folders and the built-in resources. Raises, with the path, for
  // a folder that is no whole package.
  static void Open(std::string_view folder);
  static bool IsOpen();

  // Loads the first scene at once, which starts the game.
  static void LoadStartScene();

  // A scene of the built-in resources or of an open bundle.
  static SceneContent FindScene(std::string_view name);
};

}  // namespace gannet
