/*
 * Hexagon shapes are gathered in a list, repeated cells included, and added one after another to
 * the mesh, all in the graphic's one colour, whenever it is populated.
 */
#include "maps/overlay/UIHexBase.h"

namespace gannet {

bool UIHexBase::AddHex(const UIHexManager::HexVertexData& data) {
  mesh_vertexs.push_back(data);
  return true;
}

bool UIHexBase::RemoveHex(int q, int r) {
  return std::erase_if(mesh_vertexs, [&](auto& hex) { return hex.q == q && hex.r == r; }) > 0;
}

void UIHexBase::UpdateHex() {
  SetVerticesDirty();
  SetMaterialDirty();
}

void UIHexBase::OnPopulateMesh(VertexStream& mesh) {
  for (const OverlayShape& shape : mesh_vertexs) {
    shape.AddTo(mesh, GetColor());
  }
}

}  // namespace gannet
