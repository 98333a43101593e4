/*
 * Collects line strips as vertex data and adds them to the image's mesh in the image's colour when
 * the mesh is populated.
 */
#include "maps/overlay/UILineBase.h"

#include "ui/core/nodes/PictureNodes.h"

namespace gannet {

bool UILineBase::AddLine(const UIHexManager::LineVertexData& data) {
  mesh_vertexs.push_back(data);
  return true;
}

bool UILineBase::AddLine(const std::vector<UIHexManager::LinePointData>& points, float offset,
                         float width) {
  const int n = static_cast<int>(points.size());
  UIHexManager::LineVertexData strip;
  // The first pass lays the points at offset with v = 1, the second at offset + width with v = 0,
  // so vertex n + i lies across from vertex i.
  for (const auto& [distance, v] : {std::pair(offset, 1), std::pair(offset + width, 0)}) {
    for (int i = 0; i < n; ++i) {
      strip.position->push_back(At(points, i).position + At(points, i).normal * distance);
      strip.uv->emplace_back(i % 2, v);
    }
  }
  for (int i = 0; i + 1 < n; ++i) {
    // Two triangles fill the gap between neighbouring points: with three points, i = 0 gives 0, 1,
    // 3 and 1, 4, 3. Fewer than two points give none.
    strip.triangles->insert(strip.triangles->end(), {i, i + 1, n + i, i + 1, n + i + 1, n + i});
  }
  return AddLine(strip);
}

void UILineBase::UpdateLine() {
  SetVerticesDirty();
  SetMaterialDirty();
}

void UILineBase::SetImage(std::string_view name) {
  ImageNode::Load<ImageNode>(this, name);
}

void UILineBase::OnPopulateMesh(VertexStream& mesh) {
  for (const OverlayShape& shape : mesh_vertexs) {
    shape.AddTo(mesh, GetColor());
  }
}

}  // namespace gannet
