#pragma once

#include "platform/scene/SceneManager.h"

namespace gannet {

// Scene loading for scripts. Each takes effect at the start of the next frame.
struct XSceneLoader {
  static void LoadScene(std::string_view sceneName, LoadSceneMode mode) {
    SceneManager::LoadScene(sceneName, mode);
  }
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName,
                                                        LoadSceneMode mode) {
    return SceneManager::LoadSceneAsync(sceneName, mode);
  }
  static void UnLoadScene(std::string_view sceneName) { SceneManager::UnloadSceneAsync(sceneName); }
};

}  // namespace gannet
