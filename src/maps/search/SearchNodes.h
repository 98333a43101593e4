#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace gannet {

// One position that a search has reached. A path is the chain of parents back to the start.
struct ANode {
  const ANode* parent = nullptr;
  int point = 0;
  int fn = 0;  // gn + hn
  int gn = 0;  // steps from the start
  int hn = 0;  // the estimate of the rest
  int x = 0;
  int y = 0;
};

// The nodes of the latest search, numbered in the order made and found by their packed point. The
// memory is kept, so later searches allocate nothing, and starting anew takes no time.
class SearchNodes {
public:
  static constexpr uint32_t NONE = UINT32_MAX;

  // Forgets all nodes; each stays readable until it is handed out again.
  void Recycle();

  uint32_t Count() const { return mCount; }
  ANode& operator[](uint32_t number) { return (*mBlocks[number / BLOCK])[number % BLOCK]; }

  uint32_t NumberAt(int point) const {
    if (Row(point) >= mMarks.size()) {
      return NONE;
    }
    const std::vector<uint32_t>& row = mMarks[Row(point)];
    return Column(point) < row.size() && row[Column(point)] >= mFirstMark
               ? row[Column(point)] - mFirstMark
               : NONE;
  }

  // No node may have its point yet.
  void New(const ANode& node) {
    if (mCount == mBlocks.size() * BLOCK || Row(node.point) >= mMarks.size() ||
        Column(node.point) >= mMarks[Row(node.point)].size()) {
      MakeRoom(node.point);
    }
    mMarks[Row(node.point)][Column(node.point)] = mFirstMark + mCount;
    (*this)[mCount++] = node;
  }

private:
  static constexpr uint32_t BLOCK = 1024;

  static uint32_t Row(int point) { return static_cast<uint32_t>(point) >> 16; }
  static uint32_t Column(int point) { return static_cast<uint32_t>(point) & 0xFFFF; }
  void MakeRoom(int point);

  std::vector<std::unique_ptr<std::array<ANode, BLOCK>>> mBlocks;
  uint32_t mCount = 0;

  // A node's number plus `mFirstMark`, by row and column. Lower marks are earlier searches'.
  std::vector<std::vector<uint32_t>> mMarks;
  uint32_t mFirstMark = 1;
};

}  // namespace gannet
