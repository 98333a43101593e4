#pragma once

#include "platform/base/Math.h"
#include "platform/scene/GameObject.h"

namespace gannet {

enum class HEX_LAYOUT { ODD = -1, EVENT = 1 };
enum class HEX_STYLE { HORIZONTAL = 1, VERTICAL = 2 };

// One cell of a grid of pointed hexagons on the ground, whose odd rows are shoved to the right.
struct XHexCell {
  static constexpr float SIN30 = 0.5f;
  static constexpr float COS30 = 0.8660254f;

  XHexCell(int col, int row, int cellIndex, float size);

  Vector3 m_Pos;
  int m_Col;
  int m_Row;
  int index;
  int x = 0;
  int y = 0;
  Ref<GameObject> go;
  bool m_IsRoadBlock = false;
  bool canFormation = true;
  bool canMove = true;
  int tipId = -1;
};

using HexCellList = std::vector<std::shared_ptr<XHexCell>>;

// Every cell of such a grid gets a scene object, so their number has a limit.
inline constexpr size_t MAX_HEX_CELLS = 1 << 14;

// Row by row. Raises for more than MAX_HEX_CELLS.
HexCellList MakeHexCells(int rows, int columns, float size);

// Process-wide hex settings, and the corners of a hexagon of that size. An index outside 0 to 6
// gives zero.
struct XHexCommon {
  static inline gannet::HEX_LAYOUT HEX_LAYOUT = gannet::HEX_LAYOUT::EVENT;
  static inline gannet::HEX_STYLE HEX_STYLE = gannet::HEX_STYLE::VERTICAL;
  static inline float m_OuterRadius = 5;

  static float m_InnerRadius() { return m_OuterRadius * XHexCell::COS30; }
  static Vector3 HGetCorners(int i);
  static Vector3 VGetCorners(int i);
};

// The cells of the grid that the battle-map editor shows.
class HexMapManager {
public:
  // Made at first use; it may be replaced by assignment.
  static std::shared_ptr<HexMapManager>& Instance();

  // Replaces the grid. The style and layout are only noted in XHexCommon.
  void CreatXHexCell(int row, int col, float size, HEX_STYLE style, HEX_LAYOUT layout);
  std::shared_ptr<XHexCell> GetHexCellByIndex(int index) const;

  int m_Row = 0;
  int m_Col = 0;
  float m_Size = 0;
  HexCellList m_CellList;
};

}  // namespace gannet
