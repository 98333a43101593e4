/*
 * Answers ray and farthest-point queries for boxes, spheres and meshes, and keeps the list of
 * enabled colliders. Boxes and meshes take the ray into the object's space, test it there and turn
 * just the resulting normal back, while a sphere is tested in world space. Ray directions must
 * have unit length on arrival, because the sphere test relies on it.
 */
#include "platform/physics/Collider.h"

#include "platform/base/Scope.h"
#include "platform/render/EnabledList.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

EnabledList<Collider>& Enabled() {
  return Immortal<EnabledList<Collider>>();
}

// A ray in an object's space. Its direction is not of unit length, so distances stay the world's.
class LocalRay {
public:
  // In an object scaled by 2, a unit direction becomes 0.5 long. A face 10 away in the world is 5
  // away here, and 5 / 0.5 gives 10 again, so no distance needs converting.
  LocalRay(const Ray& ray, const Transform& transform)
      : mToLocal(transform.WorldToLocal()),
        mOrigin(MultiplyPoint(mToLocal, ray.origin)),
        mDirection(MultiplyVector(mToLocal, ray.direction)) {}

  // Where its line enters the box, which may be behind the origin, unless the box is all behind.
  std::optional<SurfaceHit> EnterBox(const Bounds& box) const {
    // Each axis cuts the line to the stretch between two faces, and the latest entry and the
    // earliest exit remain. For a box centred 5 ahead with size 2 and a direction of 1, that axis
    // gives entry 4, exit 6 and a normal of -1.
    SurfaceHit entry{-INFINITY, {}};
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
      const float offset = box.center[axis] - mOrigin[axis];
      const float half = std::abs(box.size[axis]) / 2;
      // A line parallel to two faces never crosses them. Between them the axis sets no limit;
      // outside, an exit of minus infinity makes the final test fail.
      if (mDirection[axis] == 0) {
        exit = std::abs(offset) <= half ? exit : -INFINITY;
        continue;
      }
      const float side = Sign(mDirection[axis]);
      exit = std::min(exit, (offset + side * half) / mDirection[axis]);
      if (const float near = (offset - side * half) / mDirection[axis]; near > entry.distance) {
        entry = {near, {}};
        entry.normal[axis] = -side;
      }
    }
    // An origin inside the box gives a negative entry and still passes. `MeshCollider` needs that
    // for rays that start within its bounds; `BoxCollider` turns it down itself.
    return exit >= std::max(entry.distance, 0.0f) ? std::optional(entry) : std::nullopt;
  }

  std::optional<SurfaceHit> HitFront(const Vector3& a, const Vector3& b, const Vector3& c) const {
    // A little room, so that no ray slips between two triangles that share an edge.
    constexpr float SLACK = 1e-5f;
    const Vector3 normal = Cross(b - a, c - a);
    const float approach = -Dot(mDirection, normal);
    // Drops triangles seen from behind or edge-on and those without area. Written as a negation so
    // that NaN is dropped too.
    if (!(approach > 0)) {
      return std::nullopt;
    }
    const Vector3 across = Cross(mOrigin - a, mDirection);
    // `u` and `v` are the weights of `b` and `c` at the point where the line meets the plane. For
    // corners (0,0,0), (1,0,0), (0,1,0) and a ray from (0.3,0.2,1) along (0,0,-1), they are 0.3
    // and 0.2, at distance 1.
    const float u = Dot(c - a, across) / approach;
    const float v = -Dot(b - a, across) / approach;
    const float distance = Dot(mOrigin - a, normal) / approach;
    const bool hits = distance >= 0 && u >= -SLACK && v >= -SLACK && u + v <= 1 + SLACK;
    return hits ? std::optional(SurfaceHit{distance, normal}) : std::nullopt;
  }

  std::optional<SurfaceHit> ToWorld(std::optional<SurfaceHit> hit) const {
    if (hit) {
      // Normals need the inverse transpose of the local-to-world matrix to stay perpendicular
      // under uneven scale, and `mToLocal` is already that inverse.
      hit->normal = glm::normalize(MultiplyVector(glm::transpose(mToLocal), hit->normal));
    }
    return hit;
  }

private:
  Matrix4x4 mToLocal;
  Vector3 mOrigin;
  Vector3 mDirection;
};

// What is farthest in a world direction is farthest in this one, in the object's space.
Vector3 LocalHeading(const Transform& transform, const Vector3& direction) {
  // Dot(M * p, d) equals Dot(p, transpose(M) * d), so points can be compared untransformed. The
  // result is not of unit length, which does not matter for a comparison.
  return MultiplyVector(glm::transpose(transform.LocalToWorld()), direction);
}

}  // namespace

const std::vector<Collider*>& Collider::AllEnabled() {
  return Enabled().Items();
}

void Collider::OnEnable() {
  Enabled().Add(*this, mEnabledIndex);
}

void Collider::OnDisable() {
  Enabled().Remove(*this, mEnabledIndex);
}

Bounds BoxCollider::GetBounds() const {
  return Bounds{center, size}.Transformed(GetTransform().LocalToWorld());
}

std::optional<SurfaceHit> BoxCollider::Intersect(const Ray& ray) const {
  const LocalRay local(ray, GetTransform());
  const std::optional<SurfaceHit> entry = local.EnterBox({center, size});
  return entry && entry->distance >= 0 ? local.ToWorld(entry) : std::nullopt;
}

Vector3 BoxCollider::Support(const Vector3& direction) const {
  const Vector3 heading = LocalHeading(GetTransform(), direction);
  const Vector3 corner(Sign(heading.x), Sign(heading.y), Sign(heading.z));
  // The absolute size keeps the chosen corner the farthest one even when a size is negative.
  return GetTransform().TransformPoint(center + corner * glm::abs(size) * 0.5f);
}

Bounds SphereCollider::GetBounds() const {
  return {GetTransform().TransformPoint(center), Vector3(2 * WorldRadius())};
}

std::optional<SurfaceHit> SphereCollider::Intersect(const Ray& ray) const {
  const Vector3 middle = GetTransform().TransformPoint(center);
  // How far along the ray its line passes closest to the centre. With the centre 10 along, a
  // radius of 5 and the line passing 3 away, `depthSquared` is 25 - 9 = 16 and the hit is at 10 -
  // 4 = 6.
  const float nearest = Dot(middle - ray.origin, ray.direction);
  const float squaredRadius = WorldRadius() * WorldRadius();
  const float depthSquared = squaredRadius - SqrMagnitude(ray.GetPoint(nearest) - middle);
  // The first test rejects a miss, or NaN, before the square root. The second rejects a sphere
  // that is behind the origin or around it, where the entry distance would be negative.
  if (!(depthSquared >= 0) || nearest < std::sqrt(depthSquared)) {
    return std::nullopt;
  }
  const float distance = nearest - std::sqrt(depthSquared);
  return SurfaceHit{distance, Normalized(ray.GetPoint(distance) - middle)};
}

Vector3 SphereCollider::Support(const Vector3& direction) const {
  return GetTransform().TransformPoint(center) + Normalized(direction) * WorldRadius();
}

float SphereCollider::WorldRadius() const {
  const Vector3 scale = glm::abs(GetTransform().GetLossyScale());
  return std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

Ref<Mesh> MeshCollider::GetSharedMesh() const {
  // The filter is looked up on each call and not remembered, so a mesh changed there counts at
  // once.
  const Ref<MeshFilter> filter = mMesh ? nullptr : GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh : mMesh;
}

Bounds MeshCollider::GetBounds() const {
  const Ref<Mesh> mesh = GetSharedMesh();
  return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

std::optional<SurfaceHit> MeshCollider::Intersect(const Ray& ray) const {
  const Ref<Mesh> mesh = GetSharedMesh();
  if (!mesh || !mesh->IsDrawable()) {
    return std::nullopt;
  }
  const LocalRay local(ray, GetTransform());
  // The margin keeps rounding from losing the edge of a flat mesh.
  if (!local.EnterBox({mesh->GetBounds().center, mesh->GetBounds().size + 0.01f})) {
    return std::nullopt;
  }
  const std::span<const uint32_t> indices = mesh->Indices();
  const auto corner = [&, vertices = mesh->Vertices()](size_t i) {
    return vertices[indices[i]].position;
  };
  std::optional<SurfaceHit> nearest;
  // Adding to `i` instead of subtracting from the unsigned size keeps an empty list from wrapping
  // around. Indices left over after the last full triple are ignored.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::optional<SurfaceHit> hit = local.HitFront(corner(i), corner(i + 1), corner(i + 2));
    if (hit && (!nearest || hit->distance < nearest->distance)) {
      nearest = hit;
    }
  }
  return local.ToWorld(nearest);
}

Vector3 MeshCollider::Support(const Vector3& direction) const {
  const Vector3 heading = LocalHeading(GetTransform(), direction);
  const auto reach = [&heading](const Vertex& vertex) { return Dot(vertex.position, heading); };
  // The farthest point of a convex hull is one of its vertices, so scanning them all is enough.
  // Without a shape the answer is the object's own position.
  return GetTransform().TransformPoint(
      HasShape() ? std::ranges::max(GetSharedMesh()->Vertices(), {}, reach).position : Vector3(0));
}

bool MeshCollider::HasShape() const {
  const Ref<Mesh> mesh = GetSharedMesh();
  return mesh && mesh->IsDrawable();
}

}  // namespace gannet
