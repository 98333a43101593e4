/*
 * Checks that the planner merges draws of equal state into few batches without changing what
 * covers what. Plan() writes a batch number into each draw and returns the number of batches.
 */
#include "platform/ui/canvas/BatchPlanner.h"

#include <gtest/gtest.h>

#include <random>

namespace gannet {
namespace {

using Draws = std::vector<BatchPlanner::Draw>;

// Within a row the three draws overlap and alternate in state, so three batches are the least.
// Rows share just an edge, which must not count as overlap, or the batches would grow with the
// rows.
TEST(BatchPlannerTest, RowsThatOnlyTouchShareBatches) {
  Draws draws;
  for (float row = 0; row < 300; ++row) {
    draws.push_back({{0, row * 10, 100, 10}, 0});
    draws.push_back({{5, row * 10, 50, 10}, 1});
    draws.push_back({{40, row * 10, 20, 10}, 0});
  }
  EXPECT_EQ(BatchPlanner().Plan(draws), 3);
}

TEST(BatchPlannerTest, OverlappingDrawsKeepTheirOrderAndBatchesHoldOneState) {
  std::mt19937 random(7);
  const auto upTo = [&](unsigned limit) { return static_cast<float>(random() % limit); };
  // One planner serves all four sizes, so anything left over from a larger plan would show in the
  // smaller one.
  BatchPlanner planner;
  for (const int count : {900, 1, 40, 500}) {
    Draws draws;
    for (int i = 0; i < count; ++i) {
      // Every fiftieth draw may be huge and so overlap many others.
      const unsigned size = i % 50 == 0 ? 2000 : 60;
      draws.push_back({{upTo(1000), upTo(1000), upTo(size), upTo(size)}, Truncate(upTo(5))});
    }
    planner.Plan(draws);
    for (int later = 0; later < count; ++later) {
      for (int earlier = 0; earlier < later; ++earlier) {
        const BatchPlanner::Draw& a = draws[earlier];
        const BatchPlanner::Draw& b = draws[later];
        ASSERT_FALSE(a.bounds.Overlaps(b.bounds) && a.batch > b.batch) << earlier << ", " << later;
        ASSERT_FALSE(a.batch == b.batch && a.state != b.state) << earlier << ", " << later;
      }
    }
  }
}

}  // namespace
}  // namespace gannet
