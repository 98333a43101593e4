#pragma once

#include <functional>

#include "maps/search/GridSearch.h"

namespace gannet::TMAP {

// The shortest path on a hex map. Among equally short ones the order of the neighbour tables
// decides, with the position reached last tried first; peers rely on getting that very path.
class HexAStar : public GridSearch {
public:
  // From the position being expanded to a candidate; `param` is the caller's.
  using ReachableFunc = std::function<bool(int sx, int sy, int x, int y, int64_t param)>;

  static HexAStar& Instance();

  // The squared distance.
  static int ManHattan(int ax, int ay, int bx, int by);
  using GridSearch::ManHattan;

  // `odd` is MapInfo's. `grid` may be null.
  const ANode* FindPath(const Grid<int>* grid, int srcX, int srcY, int distX, int distY,
                        const ReachableFunc& reachableFunc, bool odd, int64_t param);

  // Over the cells that hold `freeValue`.
  const ANode* Execute(const Grid<int>& grid, int srcX, int srcY, int distX, int distY,
                       int freeValue, bool odd);

private:
  void Expand(const ANode& node, const ReachableFunc& reachableFunc, bool odd, int64_t param);
};

}  // namespace gannet::TMAP
