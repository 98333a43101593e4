#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

// Triangles in world space, each with an area number from 0 to 31.
struct NavMeshTriangulation {
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  std::vector<int> areas;
};

// Adds its triangles, given in its object's space, to the navigation mesh while it is enabled. A
// triangle without an area number has 0, and one with a bad index is left out.
class NavMeshSurface final : public Behaviour {
public:
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  std::vector<int> areas;

private:
  void OnEnable() override;
  void OnDisable() override;
};

// The walkable ground: the triangles of every enabled surface.
class NavMesh {
public:
  static constexpr int ALL_AREAS = -1;

  static NavMeshTriangulation CalculateTriangulation();
  // The nearest point within the distance, on the areas whose bits are in the mask.
  static std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance,
                                               int areaMask = ALL_AREAS);
};

}  // namespace gannet
