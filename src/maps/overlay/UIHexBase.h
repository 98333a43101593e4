#pragma once

#include "maps/overlay/UIHexManager.h"

namespace gannet {

// Draws a list of hexagons in its colour. Changes show after `UpdateHex`.
class UIHexBase : public MaskableGraphic {
public:
  virtual void ClearHex() { mesh_vertexs.clear(); }
  virtual bool AddHex(const UIHexManager::HexVertexData& data);

  // Every entry of the cell.
  virtual bool RemoveHex(int q, int r);
  virtual bool RemoveHex(Vector2Int cell) { return RemoveHex(cell.x, cell.y); }
  virtual void UpdateHex();

  std::vector<UIHexManager::HexVertexData> mesh_vertexs;

protected:
  void OnPopulateMesh(VertexStream& mesh) override;
};

// The same, with a list of border cells beside it.
class UIHexBorderline : public UIHexBase {
public:
  bool AddPoint(int q, int r) { return AddUniqueCell(borderlinePoints, {q, r}); }
  bool RemovePoint(int q, int r) { return RemoveCell(borderlinePoints, {q, r}); }

  CellList borderlinePoints;
};

}  // namespace gannet
