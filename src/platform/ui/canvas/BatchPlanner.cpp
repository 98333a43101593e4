/*
 * Assigns each draw, in order, the lowest batch of its state that is not below any earlier draw it
 * overlaps, opening a new batch if there is none. A grid limits the overlap tests to nearby draws,
 * with draws that cover many cells kept in a separate list. The lists refer to draws by index into
 * the caller's span, and their storage is reused by the next plan.
 */
#include "platform/ui/canvas/BatchPlanner.h"

#include <algorithm>

namespace gannet {
namespace {

constexpr int MAX_CELLS_PER_SIDE = 64;

// A draw over more cells than this is kept out of the grid, and tested against everything.
constexpr int MAX_CELLS_PER_DRAW = 64;

}  // namespace

int BatchPlanner::Plan(std::span<Draw> draws) {
  mDraws = draws;
  mBatchCount = 0;
  mLarge.clear();
  mAll.clear();
  for (std::vector<int>& batches : mBatchesOfState) {
    batches.clear();
  }
  if (!draws.empty()) {
    PrepareGrid();
  }
  for (int index = 0; index < std::ssize(draws); ++index) {
    Place(index);
  }
  return mBatchCount;
}

// The grid spans the draws' centres, so that one huge backdrop does not make the cells coarse.
void BatchPlanner::PrepareGrid() {
  Vector2 min = mDraws.front().bounds.Center();
  Vector2 max = min;
  for (const Draw& draw : mDraws) {
    min = glm::min(min, draw.bounds.Center());
    max = glm::max(max, draw.bounds.Center());
  }
  mArea = Rect::MinMax(min, max);
  // Aims at about four draws per cell: 400 draws give 10 cells per side.
  mCellsPerSide = Clamp(Truncate(std::sqrt(mDraws.size()) / 2), 1, MAX_CELLS_PER_SIDE);
  mCells.resize(std::max<size_t>(mCells.size(), mCellsPerSide * mCellsPerSide));
  for (PlacedList& cell : mCells) {
    cell.clear();
  }
}

// Points outside the area are clamped to the edge cells. Clamping keeps their order, so two
// overlapping rectangles still share at least one cell.
BatchPlanner::CellRange BatchPlanner::CellsUnder(const Rect& bounds) const {
  const auto cellAt = [this](Vector2 point) {
    const Vector2 share(DivideOrZero(point.x - mArea.x, mArea.width),
                        DivideOrZero(point.y - mArea.y, mArea.height));
    const Vector2 cell = share * static_cast<float>(mCellsPerSide);
    return Vector2Int(Clamp(Truncate(cell.x), 0, mCellsPerSide - 1),
                      Clamp(Truncate(cell.y), 0, mCellsPerSide - 1));
  };
  return {cellAt(bounds.Min()), cellAt(bounds.Max())};
}

void BatchPlanner::Place(int index) {
  Draw& draw = mDraws[index];
  const CellRange cells = CellsUnder(draw.bounds);
  const Vector2Int span = cells.max - cells.min + 1;
  const auto forEachCell = [&](auto visit) {
    for (int y = cells.min.y; y <= cells.max.y; ++y) {
      for (int x = cells.min.x; x <= cells.max.x; ++x) {
        visit(mCells[y * mCellsPerSide + x]);
      }
    }
  };
  if (span.x * span.y > MAX_CELLS_PER_DRAW) {
    // Small draws are not in mLarge, so a large one has to search the list of all.
    draw.batch = FirstBatchFrom(HighestOverlapped(mAll, draw.bounds, 0), draw.state);
    Append(mLarge, index);
  } else {
    int lowest = HighestOverlapped(mLarge, draw.bounds, 0);
    // Passing the result on lets the search of the next cell stop sooner.
    forEachCell([&](PlacedList& cell) { lowest = HighestOverlapped(cell, draw.bounds, lowest); });
    draw.batch = FirstBatchFrom(lowest, draw.state);
    forEachCell([&](PlacedList& cell) { Append(cell, index); });
  }
  Append(mAll, index);
}

int BatchPlanner::HighestOverlapped(const PlacedList& list, const Rect& bounds, int atLeast) const {
  // Batches 0, 2, 1 are stored with running maxima 0, 2, 2. Walking backwards, the search ends
  // once nothing before can exceed what was found.
  for (auto it = list.rbegin(); it != list.rend() && it->highestBatch > atLeast; ++it) {
    const Draw& earlier = mDraws[it->draw];
    if (earlier.batch > atLeast && earlier.bounds.Overlaps(bounds)) {
      atLeast = earlier.batch;
    }
  }
  return atLeast;
}

int BatchPlanner::FirstBatchFrom(int lowest, int state) {
  if (state >= std::ssize(mBatchesOfState)) {
    mBatchesOfState.resize(state + 1);
  }
  std::vector<int>& batches = mBatchesOfState[state];
  // Batch numbers only grow, so each state's list is sorted. With batches 0 and 3, a lowest of 1
  // gives 3, and 4 opens a new batch.
  const auto found = std::ranges::lower_bound(batches, lowest);
  return found != batches.end() ? *found : batches.emplace_back(mBatchCount++);
}

// The draw's batch must be set before this, as it enters the running maximum.
void BatchPlanner::Append(PlacedList& list, int index) const {
  list.push_back(
      {index, std::max(mDraws[index].batch, list.empty() ? 0 : list.back().highestBatch)});
}

}  // namespace gannet
