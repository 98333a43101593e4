#pragma once

#include "platform/ui/canvas/ICanvasRaycastFilter.h"
#include "platform/ui/graphics/BaseMeshEffect.h"

namespace gannet {

// Draws the simple image on its object with the polygon of its sprite in place of a rectangle.
class PolygonImage final : public BaseMeshEffect {
public:
  void ModifyMesh(VertexStream& vh) override;

  // As last built; empty when the image was left as it is.
  const std::vector<UIVertex>& GetImageVetices() const { return vertices; }
  const std::vector<int>& GetImageTriangles() const { return triangles; }

private:
  std::vector<UIVertex> vertices;
  std::vector<int> triangles;
};

// Lets pointers hit its object only inside the polygon that the PolygonImage beside it last built.
// While there is none, the whole rectangle counts.
class PolygonButton final : public UIBehaviour, public ICanvasRaycastFilter {
public:
  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

  // A point on an edge is outside.
  static bool InTriangle(Vector3 target, Vector3 center, Vector3 left, Vector3 right);
};

}  // namespace gannet
