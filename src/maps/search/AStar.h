#pragma once

#include <functional>

#include "maps/search/GridSearch.h"

namespace gannet::Tile {

// Best-first search on a square grid, the newest position first among equally promising ones. A
// diagonal step costs 1 while the estimate counts it as 2, so such paths may not be the shortest.
class AStar : public GridSearch {
public:
  using ReachableFunc = std::function<bool(int sx, int sy, int x, int y)>;

  static AStar& Instance();

  static int ManHattan(int ax, int ay, int bx, int by);
  using GridSearch::ManHattan;

  // `grid` may be null.
  const ANode* FindPath(const Grid<int>* grid, int srcX, int srcY, int distX, int distY,
                        const ReachableFunc& reachableFunc, bool allowDiagonal);

  // Over the cells that hold `freeValue`.
  const ANode* Execute(const Grid<int>& grid, int srcX, int srcY, int distX, int distY,
                       int freeValue, bool allowDiagonal);

private:
  // A node that gets a better parent is entered again; its old entry comes up once it is closed.
  struct OpenEntry {
    int fn;
    uint32_t insertion;
    uint32_t node;

    // The greatest is expanded first.
    bool operator<(const OpenEntry& other) const {
      return fn != other.fn ? fn > other.fn : insertion < other.insertion;
    }
  };

  void Open(uint32_t number);
  void Consider(const ANode& parent, int x, int y, const ReachableFunc& reachableFunc);

  std::vector<OpenEntry> mOpen;  // a heap
  std::vector<bool> mClosed;     // by node number
  uint32_t mInsertions = 0;
};

}  // namespace gannet::Tile
