/*
 * Cell lists take each cell once and keep their order, and a shape is appended to a mesh that may
 * already hold others.
 */
#include "maps/overlay/OverlayShapes.h"

#include "platform/base/Exception.h"
#include "platform/ui/graphics/VertexStream.h"

namespace gannet {

bool AddUniqueCell(CellList& cells, Vector2Int cell) {
  if (std::ranges::find(cells, cell) != cells.end()) {
    return false;
  }
  cells.push_back(cell);
  return true;
}

bool RemoveCell(CellList& cells, Vector2Int cell) {
  const auto found = std::ranges::find(cells, cell);
  if (found == cells.end()) {
    return false;
  }
  cells.erase(found);
  return true;
}

void OverlayShape::AddTo(VertexStream& mesh, const Color& color) const {
  const int base = mesh.VertexCount();
  for (int i = 0; i < std::ssize(ItemsOf(position)); ++i) {
    UIVertex vertex = MakeUIVertex({}, ToColor32(color), At(ItemsOf(uv), i));
    vertex.position = At(*position, i);
    mesh.AddVertex(vertex);
  }
  // A shape's indices count from its own first vertex, so they move up by the vertices already
  // there: with 7 in the mesh, corner 2 becomes 9.
  const auto corner = [&](int i) { return WrapAdd(base, At(*triangles, i)); };
  for (int i = 0; i < std::ssize(ItemsOf(triangles)); i += 3) {
    mesh.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
}

}  // namespace gannet
