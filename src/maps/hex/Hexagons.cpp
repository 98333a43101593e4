/*
 * Turns a grid cell into a scene object with a hexagon mesh. BuildLooseHexagon fills a mesh, and
 * CreateCellObject places an object for the cell and hands the mesh to ShowMesh. Nothing here
 * keeps state between calls.
 */
#include "maps/hex/Hexagons.h"

#include <numeric>

#include "platform/physics/Collider.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Layers.h"

namespace gannet {

void BuildLooseHexagon(float size, float height, Mesh& mesh) {
  const float x = XHexCell::COS30 * size;
  const float z = XHexCell::SIN30 * size;
  const Vector3 corners[] = {{-x, height, z}, {0, height, size},  {x, height, z},
                             {x, height, -z}, {0, height, -size}, {-x, height, -z}};
  std::vector<Vector3> positions;
  // Triangle i joins corners i and i + 1 to the centre, and `% 6` leads the last one from corner 5
  // back to 0. That makes 18 vertices, so the indices just count from 0 to 17.
  for (int i = 0; i < 6; ++i) {
    positions.insert(positions.end(), {corners[i], corners[(i + 1) % 6], UP * height});
  }
  std::vector<int> triangles(positions.size());
  std::iota(triangles.begin(), triangles.end(), 0);
  mesh.Clear();
  mesh.SetPositions(positions);
  mesh.SetTriangles(triangles);
}

Ref<MeshRenderer> ShowMesh(GameObject& object, Mesh& mesh) {
  object.GetOrAddComponent<MeshFilter>()->sharedMesh = &mesh;
  const Ref<MeshRenderer> renderer = object.GetOrAddComponent<MeshRenderer>();
  object.GetOrAddComponent<MeshCollider>();
  return renderer;
}

Ref<GameObject> CreateCellObject(const XHexCell& cell, Transform& parent, Mesh& mesh) {
  const auto object =
      Create<GameObject>(fmt::format("{}|({},{})", cell.index, cell.m_Col, cell.m_Row));
  Transform& transform = object->GetTransform();
  transform.SetParent(&parent, false);
  transform.SetLocalPosition(cell.m_Pos);
  transform.SetLocalScale(Vector3(HEX_CELL_SCALE));
  // An unknown layer name leaves the object on the layer it has.
  if (const int layer = Layers::NameToLayer("HexCell"); layer >= 0) {
    object->SetLayer(layer);
  }
  ShowMesh(*object, mesh);
  return object;
}

}  // namespace gannet
