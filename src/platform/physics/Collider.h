#pragma once

#include <optional>

#include "platform/render/meshes/Mesh.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

// Where a ray meets a shape.
struct SurfaceHit {
  float distance = 0;
  Vector3 normal;
};

// A shape that rays can hit and that triggers can touch. There are no dynamics.
class Collider : public Behaviour {
public:
  static const std::vector<Collider*>& AllEnabled();

  // These are all in world space. A ray that starts inside a box or sphere does not hit it.
  virtual Bounds GetBounds() const = 0;
  virtual std::optional<SurfaceHit> Intersect(const Ray& ray) const = 0;
  // The point of the shape that lies farthest in a direction. A mesh counts as its convex hull.
  virtual Vector3 Support(const Vector3& direction) const = 0;
  virtual bool HasShape() const { return true; }

  // Both objects hear when a trigger starts or stops overlapping another object's collider.
  bool isTrigger = false;

private:
  void OnEnable() override;
  void OnDisable() override;

  size_t mEnabledIndex = 0;
};

class BoxCollider final : public Collider {
public:
  Bounds GetBounds() const override;
  std::optional<SurfaceHit> Intersect(const Ray& ray) const override;
  Vector3 Support(const Vector3& direction) const override;

  Vector3 center;
  Vector3 size{1};
};

// It stays round: the largest of the object's scales counts.
class SphereCollider final : public Collider {
public:
  Bounds GetBounds() const override;
  std::optional<SurfaceHit> Intersect(const Ray& ray) const override;
  Vector3 Support(const Vector3& direction) const override;

  Vector3 center;
  float radius = 0.5f;

private:
  float WorldRadius() const;
};

// The front faces of a mesh: its own, or else that of the mesh filter on its object.
class MeshCollider final : public Collider {
public:
  Ref<Mesh> GetSharedMesh() const;
  void SetSharedMesh(Mesh* mesh) { mMesh = mesh; }

  Bounds GetBounds() const override;
  std::optional<SurfaceHit> Intersect(const Ray& ray) const override;
  Vector3 Support(const Vector3& direction) const override;
  bool HasShape() const override;

private:
  Ref<Mesh> mMesh;
};

}  // namespace gannet
