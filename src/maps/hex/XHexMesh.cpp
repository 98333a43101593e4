/*
 * Shows a hexagon grid as scene objects and swaps their materials by cell index. InitXHexMesh
 * makes the owning object and has CreateHexMesh fill it. SetHexMat then finds a cell's object in
 * the table that CreateHexMesh filled.
 */
#include "maps/hex/XHexMesh.h"

#include "maps/hex/Hexagons.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace gannet {

Ref<XHexMesh> XHexMesh::InitXHexMesh(int row, int col, float size, float x_off, float z_off,
                                     float y) {
  const auto object = Create<GameObject>("XHexMesh");
  object->GetTransform().SetLocalPosition({x_off, y, z_off});
  const Ref<XHexMesh> grid = object->AddComponent<XHexMesh>();
  try {
    grid->CreateHexMesh(row, col, size);
  } catch (...) {
    // The cells made so far hang under this object and go with it.
    DestroyImmediate(object);
    throw;
  }
  return grid;
}

void XHexMesh::CreateHexMesh(int row, int col, float size) {
  for (const std::shared_ptr<XHexCell>& cell : MakeHexCells(row, col, size)) {
    const Ref<Mesh> mesh = Create<Mesh>();
    DrawHexagon(*cell, size, *mesh);
    list.push_back(cell);
    hexMeshList[cell->index] = CreateCellObject(*cell, GetTransform(), *mesh);
  }
}

void XHexMesh::DrawHexagon(const XHexCell& /*cell*/, float size, Mesh& mesh) {
  BuildLooseHexagon(size, 0, mesh);
}

void XHexMesh::SetHexMat(int index, Material* material) {
  // An index with no object is ignored.
  if (const Ref<GameObject>* object = Find(hexMeshList, index); object && *object) {
    (*object)->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
}

void XHexMesh::Clear() {
  // The component goes with its object, so a new grid starts from InitXHexMesh.
  list.clear();
  hexMeshList.clear();
  Destroy(&GetGameObject());
}

}  // namespace gannet
