#pragma once

#include <limits>

#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

namespace gannet {

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

// Questions about the enabled colliders, as they stand now.
class Physics {
public:
  static constexpr int DEFAULT_RAYCAST_LAYERS = ~Layers::Bit(Layers::IGNORE_RAYCAST);
  static constexpr float ANY_DISTANCE = std::numeric_limits<float>::infinity();

  static bool queriesHitTriggers;

  // The nearest hit.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = ANY_DISTANCE,
                                           int layerMask = DEFAULT_RAYCAST_LAYERS);
  // One hit for each collider, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = ANY_DISTANCE,
                                            int layerMask = DEFAULT_RAYCAST_LAYERS);
};

}  // namespace gannet
