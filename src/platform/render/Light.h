#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

// A directional light that shines along its object's forward axis. A camera draws with the
// brightest enabled one whose mask shares a layer with its own.
class Light final : public Behaviour {
public:
  static const Light* Brightest(int layerMask);

  Color color = Color::WHITE;
  float intensity = 1;
  int cullingMask = -1;

private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace gannet
