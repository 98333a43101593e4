#pragma once

#include <vector>

#include "platform/base/Exception.h"

namespace gannet {

// A two-dimensional array, indexed by row and column and stored row by row.
template <class T>
class Grid {
public:
  Grid() = default;

  // Raises for a negative or an outlandish size.
  Grid(int rows, int columns, const T& value = T()) : mRows(rows), mColumns(columns) {
    const auto side = [](int count) { return CheckedCount(count, INT32_MAX); };
    mCells.assign(CheckedCount(static_cast<long long>(side(rows) * side(columns))), value);
  }

  int Rows() const { return mRows; }
  int Columns() const { return mColumns; }
  bool Contains(int r, int c) const { return r >= 0 && r < mRows && c >= 0 && c < mColumns; }

  // Raises outside the grid.
  T& At(int r, int c) {
    if (!Contains(r, c)) {
      throw IndexOutOfRangeException("no cell ({}, {}) in a grid of {} by {}", r, c, mRows,
                                     mColumns);
    }
    return mCells[Index(r, c)];
  }
  T GetOr(int r, int c, T outside) const { return Contains(r, c) ? mCells[Index(r, c)] : outside; }

  std::vector<T>& Cells() { return mCells; }
  const std::vector<T>& Cells() const { return mCells; }

private:
  size_t Index(int r, int c) const { return static_cast<size_t>(r * mColumns + c); }

  int mRows = 0;
  int mColumns = 0;
  std::vector<T> mCells;
};

}  // namespace gannet
