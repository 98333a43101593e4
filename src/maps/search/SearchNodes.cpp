/*
 * Makes room for nodes and their marks, and retires old marks by raising the lowest valid one.
 */
#include "maps/search/SearchNodes.h"

#include <bit>

namespace gannet {

void SearchNodes::Recycle() {
  mFirstMark += mCount;
  mCount = 0;
  // Five nodes marked 1 to 5 move the first mark to 6, so the old ones read as absent. Starting
  // over at half the range keeps marks from overflowing.
  if (mFirstMark > UINT32_MAX / 2) {
    mMarks.clear();
    mFirstMark = 1;
  }
}

void SearchNodes::MakeRoom(int point) {
  if (mCount == mBlocks.size() * BLOCK) {
    mBlocks.push_back(std::make_unique<std::array<ANode, BLOCK>>());
  }
  if (Row(point) >= mMarks.size()) {
    mMarks.resize(Row(point) + 1);
  }
  if (std::vector<uint32_t>& row = mMarks[Row(point)]; Column(point) >= row.size()) {
    // Column 5 needs six entries and gets 8, so a row is seldom resized.
    row.resize(std::bit_ceil(Column(point) + 1));
  }
}

}  // namespace gannet
