/*
 * Keeps the list of enabled volumes and works out how strongly each acts on a camera;
 * Volume::Blend uses both.
 */
#include "platform/render/volumes/Volume.h"

#include "platform/base/Scope.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

std::vector<Volume*>& Enabled() {
  return Immortal<std::vector<Volume*>>();
}

}  // namespace

const std::vector<Volume*>& Volume::ByPriority() {
  // Sorted on every call, since priorities may change at any time. The instance ID settles ties,
  // which keeps the order stable.
  std::ranges::sort(Enabled(), {}, [](const Volume* volume) {
    return std::pair(Clamp(volume->priority, -1e30f, 1e30f), volume->GetInstanceID());
  });
  return Enabled();
}

float Volume::WeightFor(const Camera& camera) const {
  if (!profile || (camera.volumeLayerMask & Layers::Bit(GetGameObject().GetLayer())) == 0) {
    return 0;
  }
  if (isGlobal) {
    return Clamp01(weight);
  }
  // The excess over the box is measured in world units. Unscaled, with size 2 and blendDistance 2,
  // a camera at local x = 1.5 is 0.5 outside and gets 0.75 of the weight.
  const Vector3 local = GetTransform().InverseTransformPoint(camera.GetTransform().GetPosition());
  const Vector3 beyond = glm::max(glm::abs(local) - glm::abs(size) * 0.5f, 0.0f);
  const float distance = Magnitude(GetTransform().TransformVector(beyond));
  const float nearness = distance == 0 ? 1 : blendDistance > 0 ? 1 - distance / blendDistance : 0;
  return Clamp01(weight) * Clamp01(nearness);
}

void Volume::OnEnable() {
  Enabled().push_back(this);
}

void Volume::OnDisable() {
  std::erase(Enabled(), this);
}

}  // namespace gannet
