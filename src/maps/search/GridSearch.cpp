/*
 * Supplies what the grid searches have in common: distance, passability by cell value, and the
 * setup that each search starts from.
 */
#include "maps/search/GridSearch.h"

namespace gannet {

int GridSearch::ManHattan(int a, int b) {
  return std::abs(point_x(a) - point_x(b)) + std::abs(point_y(a) - point_y(b));
}

const ANode* GridSearch::FindMinFn(const std::map<int, const ANode*>& nodes) {
  const auto best =
      std::ranges::min_element(nodes, {}, [](auto& entry) { return entry.second->fn; });
  return best == nodes.end() ? nullptr : best->second;
}

void GridSearch::DisplayPath(const ANode* node) {
  for (; node != nullptr; node = node->parent) {
    fmt::print("{},{}\n", node->x, node->y);
  }
}

bool GridSearch::IsReachable(int x, int y) const {
  // Contains has to be asked as well, since the fallback 0 would pass for a free cell whenever
  // reachableVal is 0.
  return map != nullptr && map->Contains(y, x) && map->GetOr(y, x, 0) == reachableVal;
}

void GridSearch::Begin(const Grid<int>* grid, int srcX, int srcY, int distX, int distY,
                       int estimate) {
  map = grid;
  distx = distX;
  disty = distY;
  // Recycling first gives the start number 0, where both searches begin. Its null parent ends each
  // chain.
  mNodes.Recycle();
  mNodes.New({nullptr, _point(srcX, srcY), estimate, 0, estimate, srcX, srcY});
}

}  // namespace gannet
