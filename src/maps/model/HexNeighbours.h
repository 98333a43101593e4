#pragma once

#include <array>

namespace gannet::TMAP {

struct CellStep {
  int row;
  int col;
};

using NeighbourTable = std::array<CellStep, 6>;

// For the rows that stand half a cell towards higher columns, and for the others. The order decides
// between equally short paths.
inline constexpr NeighbourTable SOffOdd{{{1, 0}, {1, 1}, {0, -1}, {0, 1}, {-1, 0}, {-1, 1}}};
inline constexpr NeighbourTable SOff{{{1, -1}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 0}}};

// `odd` says that row 0 is a displaced one.
constexpr bool IsDisplacedRow(int row, bool odd) {
  return (row % 2 == 0) == odd;
}

constexpr const NeighbourTable& NeighboursOfRow(int row, bool odd) {
  return IsDisplacedRow(row, odd) ? SOffOdd : SOff;
}

}  // namespace gannet::TMAP
