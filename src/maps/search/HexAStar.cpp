/*
 * Finds a path on a hex grid by spreading out from the start one step at a time until a node is
 * the destination. FindPath walks the nodes of one level while Expand appends their unseen
 * neighbours to the pool, which thus serves both as the queue and as the record of what has been
 * reached. Execute sets reachableVal first, because its test reads it through IsReachable.
 */
#include "maps/search/HexAStar.h"

#include "maps/model/HexNeighbours.h"
#include "platform/base/Scope.h"

namespace gannet::TMAP {

HexAStar& HexAStar::Instance() {
  return Immortal<HexAStar>();
}

int HexAStar::ManHattan(int ax, int ay, int bx, int by) {
  const int dx = WrapSubtract(ax, bx);
  const int dy = WrapSubtract(ay, by);
  // This measures column and row numbers, not hex steps: (1, 2) and (4, 6) give 9 + 16 = 25.
  return WrapAdd(WrapMultiply(dx, dx), WrapMultiply(dy, dy));
}

// Every step costs 1 and the estimate is constant, so the open list is just the nodes one step
// further out, which the pool holds side by side. Walking them backwards takes the newest first.
const ANode* HexAStar::FindPath(const Grid<int>* grid, int srcX, int srcY, int distX, int distY,
                                const ReachableFunc& reachableFunc, bool odd, int64_t param) {
  Begin(grid, srcX, srcY, distX, distY, 0);
  for (uint32_t levelStart = 0; levelStart < mNodes.Count();) {
    // The end is fixed before the level is expanded, so appended nodes wait for the next round. If
    // the start yields nodes 1 and 2, the next level runs from 1 up to 3 and takes 2 first. A
    // level that adds nothing ends the search.
    const uint32_t levelEnd = mNodes.Count();
    for (uint32_t number = levelEnd; number-- > levelStart;) {
      const ANode& node = mNodes[number];
      if (IsDestination(node)) {
        return &node;
      }
      Expand(node, reachableFunc, odd, param);
    }
    levelStart = levelEnd;
  }
  return nullptr;
}

const ANode* HexAStar::Execute(const Grid<int>& grid, int srcX, int srcY, int distX, int distY,
                               int freeValue, bool odd) {
  reachableVal = freeValue;
  const auto isFree = [this](int, int, int x, int y, int64_t) { return IsReachable(x, y); };
  return FindPath(&grid, srcX, srcY, distX, distY, isFree, odd, 0);
}

void HexAStar::Expand(const ANode& node, const ReachableFunc& reachableFunc, bool odd,
                      int64_t param) {
  for (const CellStep step : NeighboursOfRow(node.y, odd)) {
    const int x = WrapAdd(node.x, step.col);
    const int y = WrapAdd(node.y, step.row);
    const int point = _point(x, y);
    // A node is not improved later, because the first level to reach a position is also the
    // nearest. A rejected position gets no node and may be asked about again from another
    // neighbour.
    if (mNodes.NumberAt(point) == SearchNodes::NONE && reachableFunc(node.x, node.y, x, y, param)) {
      mNodes.New({&node, point, node.gn + 2, node.gn + 1, 1, x, y});
    }
  }
}

}  // namespace gannet::TMAP
