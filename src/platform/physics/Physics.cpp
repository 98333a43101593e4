/*
 * Both queries share one filtered walk over the enabled colliders and differ in what they keep:
 * the nearest hit, or all of them in order.
 */
#include "platform/physics/Physics.h"

namespace gannet {
namespace {

template <class Function>
void ForEachHit(Ray ray, float maxDistance, int layerMask, Function action) {
  // `SphereCollider` counts on unit length, and a direction of length 2 would halve the distances
  // of boxes and meshes.
  ray.direction = Normalized(ray.direction);
  if (ray.direction == Vector3(0) || !IsFinite(ray.origin)) {
    return;
  }
  for (Collider* collider : Collider::AllEnabled()) {
    if ((layerMask & Layers::Bit(collider->GetGameObject().GetLayer())) == 0 ||
        (collider->isTrigger && !Physics::queriesHitTriggers)) {
      continue;
    }
    if (const auto hit = collider->Intersect(ray); hit && hit->distance <= maxDistance) {
      action(RaycastHit{collider, ray.GetPoint(hit->distance), hit->normal, hit->distance});
    }
  }
}

}  // namespace

bool Physics::queriesHitTriggers = true;

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  std::optional<RaycastHit> nearest;
  ForEachHit(ray, maxDistance, layerMask, [&nearest](const RaycastHit& hit) {
    // On equal distances the earlier collider stays, which matches the stable sort in
    // `RaycastAll`: its first hit is the one returned here.
    if (!nearest || hit.distance < nearest->distance) {
      nearest = hit;
    }
  });
  return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  ForEachHit(ray, maxDistance, layerMask, [&hits](const RaycastHit& hit) { hits.push_back(hit); });
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

}  // namespace gannet
