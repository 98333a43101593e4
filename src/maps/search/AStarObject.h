#pragma once

#include "maps/model/Grid.h"
#include "platform/types/Object.h"

namespace gannet {

// A square grid for Lua to fill and search. A cell of 0 is free; all start blocked.
class AStarObject : public Bindable {
public:
  AStarObject(int row, int col, int passable) { Reset(row, col, passable); }

  void Reset(int row, int col, int passable);
  void Reset();
  void Set(int r, int c, int mask);
  bool Reachable(int /*sx*/, int /*sy*/, int x, int y) const { return m_mask.GetOr(y, x, -1) == 0; }

  // The cells as column + row * columns, the destination first; none when there is no way. It is
  // always the same list, refilled.
  std::shared_ptr<std::vector<int>> FindPath(int sr, int sc, int er, int ec);

  void Print() const;

private:
  int m_passable = 0;
  Grid<int> m_mask;
  std::shared_ptr<std::vector<int>> m_path = std::make_shared<std::vector<int>>();
};

}  // namespace gannet
