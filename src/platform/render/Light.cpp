/*
 * Keeps the enabled lights in one list through the enable and disable hooks, and searches it for
 * the strongest light that a layer mask lets through.
 */
#include "platform/render/Light.h"

#include "platform/base/Scope.h"

namespace gannet {
namespace {

std::vector<Light*>& Enabled() {
  return Immortal<std::vector<Light*>>();
}

}  // namespace

const Light* Light::Brightest(int layerMask) {
  const Light* best = nullptr;
  for (const Light* light : Enabled()) {
    // The strict comparison lets the light enabled first win a tie.
    if ((light->cullingMask & layerMask) != 0 && (!best || light->intensity > best->intensity)) {
      best = light;
    }
  }
  return best;
}

void Light::OnEnable() {
  Enabled().push_back(this);
}

void Light::OnDisable() {
  std::erase(Enabled(), this);
}

}  // namespace gannet
