/*
 * Keeps a list of the enabled surfaces and answers queries straight from their triangles, either
 * joined into one world-space list or searched for the nearest point. Both queries go through
 * `ForEachTriangle`, so they agree on which triangles count. Nothing is cached: a moved or edited
 * surface shows in the next call, and each call visits every surface.
 */
#include "platform/physics/NavMesh.h"

#include "platform/base/Scope.h"
#include "platform/physics/ClosestPoint.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

std::vector<NavMeshSurface*>& Surfaces() {
  return Immortal<std::vector<NavMeshSurface*>>();
}

// Calls the action with the three indices and the area of each sound triangle.
template <class Function>
void ForEachTriangle(const NavMeshSurface& surface, Function action) {
  const auto isVertex = [&surface](int index) { return InRange(surface.vertices, index); };
  // The division drops an incomplete triple: 8 indices make two triangles. `i` counts skipped
  // triangles too, so the areas stay matched to theirs.
  for (size_t i = 0; i < surface.indices.size() / 3; ++i) {
    const auto corners = std::span(surface.indices).subspan(3 * i, 3);
    if (std::ranges::all_of(corners, isVertex)) {
      action(corners, i < surface.areas.size() ? surface.areas[i] : 0);
    }
  }
}

}  // namespace

void NavMeshSurface::OnEnable() {
  Surfaces().push_back(this);
}

void NavMeshSurface::OnDisable() {
  std::erase(Surfaces(), this);
}

NavMeshTriangulation NavMesh::CalculateTriangulation() {
  NavMeshTriangulation all;
  for (const NavMeshSurface* surface : Surfaces()) {
    // A surface's indices start from its own first vertex. After a surface with 4 vertices, the
    // next one's index 0 becomes 4; this holds because unused vertices are copied as well.
    const int first = static_cast<int>(all.vertices.size());
    for (const Vector3& vertex : surface->vertices) {
      all.vertices.push_back(surface->GetTransform().TransformPoint(vertex));
    }
    ForEachTriangle(*surface, [&](std::span<const int> corners, int area) {
      all.indices.insert(all.indices.end(),
                         {first + corners[0], first + corners[1], first + corners[2]});
      all.areas.push_back(area);
    });
  }
  return all;
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance, int areaMask) {
  std::optional<Vector3> nearest;
  for (const NavMeshSurface* surface : Surfaces()) {
    const auto world = [surface](int index) {
      return surface->GetTransform().TransformPoint(surface->vertices[index]);
    };
    ForEachTriangle(*surface, [&](std::span<const int> corners, int area) {
      if ((areaMask & Layers::Bit(area)) == 0) {
        return;
      }
      const Vector3 point =
          ClosestOnTriangle(position, world(corners[0]), world(corners[1]), world(corners[2]));
      // Lowering the limit to the best distance so far makes it the record too. From a limit of 5,
      // points at 4, 4.5 and 2 are taken, refused and taken.
      if (const float distance = Distance(point, position); distance <= maxDistance) {
        nearest = point;
        maxDistance = distance;
      }
    });
  }
  return nearest;
}

}  // namespace gannet
