#pragma once

#include "maps/hex/XHexCell.h"

// What the builders of hexagon meshes share.
namespace gannet {

class Mesh;
class MeshRenderer;

// Leaves a seam between neighbours.
inline constexpr float HEX_CELL_SCALE = 0.98f;

// For a hexagon of seven vertices: the centre, then the corners.
inline const std::vector<int> HEXAGON_TRIANGLES{1, 2, 0, 2, 3, 0, 3, 4, 0,
                                                4, 5, 0, 5, 6, 0, 6, 1, 0};
inline const std::vector<Vector2> HEXAGON_UVS{
    {0.5f, 0.5f}, {0.9330127f, 0.75f},   {0.9330127f, 0.25f},
    {0.5f, 0},    {0.066987306f, 0.25f}, {0.066987306f, 0.75f},
    {0.5f, 1}};

// A pointed hexagon around the origin at this height, as six triangles that share no vertex.
void BuildLooseHexagon(float size, float height, Mesh& mesh);

// Adds a mesh filter, a mesh renderer and a mesh collider for the mesh.
Ref<MeshRenderer> ShowMesh(GameObject& object, Mesh& mesh);

// The object "index|(column,row)" at the cell's place under the parent, on the layer "HexCell".
Ref<GameObject> CreateCellObject(const XHexCell& cell, Transform& parent, Mesh& mesh);

}  // namespace gannet
