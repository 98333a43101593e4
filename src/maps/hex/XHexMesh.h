#pragma once

#include <unordered_map>

#include "maps/hex/XHexCell.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class Material;
class Mesh;

// A grid of hexagon objects under this component's own, each with a collider and a material that
// can be swapped.
class XHexMesh : public Behaviour {
public:
  static Ref<XHexMesh> InitXHexMesh(int row, int col, float size, float x_off, float z_off,
                                    float y);

  void CreateHexMesh(int row, int col, float size);

  // Around the origin: each cell's object has its own position.
  static void DrawHexagon(const XHexCell& cell, float size, Mesh& mesh);

  void SetHexMat(int index, Material* material);

  // Destroys the whole grid at the end of the frame.
  void Clear();

private:
  HexCellList list;
  std::unordered_map<int, Ref<GameObject>> hexMeshList;
};

}  // namespace gannet
