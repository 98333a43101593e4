#pragma once

#include <span>
#include <vector>

#include "platform/base/Geometry.h"

namespace gannet {

// Groups draws into as few batches as it can find. A draw may be moved ahead of earlier ones that
// it does not overlap, so the picture is the same as if all were drawn in order.
class BatchPlanner {
public:
  struct Draw {
    Rect bounds;    // Finite.
    int state = 0;  // Draws can share a batch when this is equal. Counted from 0 without gaps.
    int batch = 0;  // The result. Within a batch the draws keep their order.
  };

  // Fills in each draw's batch and gives the number of batches.
  int Plan(std::span<Draw> draws);

private:
  // A draw that was placed, with the highest batch of it and all before it in the same list.
  struct Placed {
    int draw;
    int highestBatch;
  };
  using PlacedList = std::vector<Placed>;

  struct CellRange {
    Vector2Int min;
    Vector2Int max;
  };

  void PrepareGrid();
  CellRange CellsUnder(const Rect& bounds) const;
  void Place(int index);
  int HighestOverlapped(const PlacedList& list, const Rect& bounds, int atLeast) const;
  int FirstBatchFrom(int lowest, int state);
  void Append(PlacedList& list, int index) const;

  std::span<Draw> mDraws;
  Rect mArea;
  int mCellsPerSide = 1;
  std::vector<PlacedList> mCells;
  PlacedList mLarge;
  PlacedList mAll;
  std::vector<std::vector<int>> mBatchesOfState;
  int mBatchCount = 0;
};

}  // namespace gannet
