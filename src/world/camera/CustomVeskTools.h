#pragma once

#include "platform/render/Camera.h"

namespace gannet {

// Camera helpers for scripts.
class CustomVeskTools {
public:
  // Chooses the volumes that the camera blends, from its next picture on.
  static void SetCameraVolumeLayer(Camera* camera, int layerMask) {
    if (camera != nullptr) {
      camera->volumeLayerMask = layerMask;
    }
  }
};

}  // namespace gannet
