#pragma once

#include <map>

#include "maps/model/Grid.h"
#include "maps/search/SearchNodes.h"
#include "platform/base/Scalar.h"

namespace gannet {

// What the hex and the square search share. A position is (x, y) = (column, row). A search gives
// the destination's node, or null, and its chain lasts until that searcher's next search. The
// passability test must reject what lies outside the grid, and is not asked about the start or
// about a position whose path it could not shorten.
class GridSearch {
public:
  static int _point(int x, int y) { return x | (y << 16); }
  static int _point(int p, int offx, int offy) { return WrapAdd(p, _point(offx, offy)); }
  static int point_x(int p) { return p & 0xFFFF; }
  static int point_y(int p) { return (p >> 16) & 0x7FFF; }

  // Between two packed points.
  static int ManHattan(int a, int b);

  // The first with the smallest `fn`, or null.
  static const ANode* FindMinFn(const std::map<int, const ANode*>& nodes);

  // One "x,y" line for each node of the chain, on the standard output.
  static void DisplayPath(const ANode* node);

  // The test of `Execute`: inside the running search's map, and holding the free value.
  bool IsReachable(int x, int y) const;
  bool IsReachable(int a) const { return IsReachable(point_x(a), point_y(a)); }

  // The destination of the running or latest search.
  int distx = 0;
  int disty = 0;

protected:
  void Begin(const Grid<int>* grid, int srcX, int srcY, int distX, int distY, int estimate);
  bool IsDestination(const ANode& node) const { return node.x == distx && node.y == disty; }

  SearchNodes mNodes;
  const Grid<int>* map = nullptr;
  int reachableVal = 0;
};

}  // namespace gannet
