#pragma once

#include "maps/overlay/UIHexManager.h"
#include "platform/ui/graphics/Image.h"

namespace gannet {

// An image whose sprite is laid along lines. Changes show after `UpdateLine`.
class UILineBase : public Image {
public:
  virtual void ClearLine() { mesh_vertexs.clear(); }
  virtual bool AddLine(const UIHexManager::LineVertexData& data);

  // One strip, from `offset` to `offset + width` along the points' normals.
  virtual bool AddLine(const std::vector<UIHexManager::LinePointData>& points, float offset,
                       float width);
  virtual void UpdateLine();

  // By resource name.
  void SetImage(std::string_view name);

  std::vector<UIHexManager::LineVertexData> mesh_vertexs;

protected:
  void OnPopulateMesh(VertexStream& mesh) override;
};

}  // namespace gannet
