/*
 * Lays out a grid of pointed hexagons and gives the corners of a single one. HexMapManager has
 * MakeHexCells build the list, in which a cell's place equals its index, and notes the settings in
 * XHexCommon. The corner functions use the radius kept there, not the size of the grid.
 */
#include "maps/hex/XHexCell.h"

#include "platform/base/Scope.h"

namespace gannet {
namespace {

// The corners as multiples of the two radii: the inner one across, the outer one along.
Vector2 CornerFactors(int i) {
  static const Vector2 FACTORS[] = {{0, 1},      {1, 0.5f},  {1, -0.5f}, {0, -1},
                                    {-1, -0.5f}, {-1, 0.5f}, {0, 1}};
  return InRange(FACTORS, i) ? FACTORS[i] : Vector2();
}

}  // namespace

XHexCell::XHexCell(int col, int row, int cellIndex, float size)
    : m_Col(col), m_Row(row), index(cellIndex) {
  // Counted in half cells: column 2 of row 1 is 5 halves, so at size 2 its x is 5 * 2 * 0.866 =
  // 8.66.
  const int halfCells = 2 * col + (row % 2 == 1 ? 1 : 0);
  m_Pos = {static_cast<float>(halfCells) * size * COS30, 0,
           (SIN30 * size + size) * static_cast<float>(row)};
}

HexCellList MakeHexCells(int rows, int columns, float size) {
  // A side of 0 or less makes the count 0, so the loop never divides by a `columns` of 0.
  const size_t count =
      CheckedCount(int64_t{std::max(rows, 0)} * std::max(columns, 0), MAX_HEX_CELLS);
  HexCellList cells;
  for (int index = 0; index < static_cast<int>(count); ++index) {
    cells.push_back(std::make_shared<XHexCell>(index % columns, index / columns, index, size));
  }
  return cells;
}

Vector3 XHexCommon::HGetCorners(int i) {
  const Vector2 factors = CornerFactors(i);
  return {factors.x * m_InnerRadius(), 0, factors.y * m_OuterRadius};
}

// Corner 0 comes from corner 1 of the other style, corner 1 from corner 0, and 6 from 1 again,
// which closes the ring.
Vector3 XHexCommon::VGetCorners(int i) {
  // The other style, mirrored in the diagonal and so walked backwards.
  const Vector3 corner = i >= 0 && i <= 6 ? HGetCorners((7 - i) % 6) : Vector3();
  return {corner.z, 0, corner.x};
}

std::shared_ptr<HexMapManager>& HexMapManager::Instance() {
  auto& instance = Immortal<std::shared_ptr<HexMapManager>>();
  if (!instance) {
    instance = std::make_shared<HexMapManager>();
  }
  return instance;
}

void HexMapManager::CreatXHexCell(int row, int col, float size, HEX_STYLE style,
                                  HEX_LAYOUT layout) {
  // Done first because it may raise: a refused size leaves the old grid and settings in place.
  m_CellList = MakeHexCells(row, col, size);
  XHexCommon::HEX_LAYOUT = layout;
  XHexCommon::HEX_STYLE = style;
  m_Row = row;
  m_Col = col;
  m_Size = size;
}

std::shared_ptr<XHexCell> HexMapManager::GetHexCellByIndex(int index) const {
  return InRange(m_CellList, index) ? At(m_CellList, index) : nullptr;
}

}  // namespace gannet
