/*
 * Sizes all children alike and numbers them into cells. Measuring and placing share one capacity
 * rule: a constraint fixes one axis and the child count gives the other, or, without a constraint,
 * the current rectangle decides. Measuring the flexible height therefore relies on a final width,
 * and placing relies on the children gathered when the width was measured.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

namespace gannet {
namespace {

// So that rounding does not cost a row that fits exactly.
constexpr float FIT_TOLERANCE = 0.001f;

}  // namespace

LayoutSizes GridLayoutGroup::Measure(int axis) {
  const auto sizeOf = [&](int cells) { return PaddingSum(axis) + Span(axis, cells); };
  if (axis == 0 && mConstraint != Constraint::FixedColumnCount &&
      mConstraint != Constraint::FixedRowCount) {
    // Without a constraint the grid can shrink to one column and prefers a near-square shape: 7
    // children ask for 3 columns.
    return {sizeOf(1), sizeOf(std::max(CeilToInt(std::sqrt(mChildren.size())), 1)), -1};
  }
  const Vector2Int capacity = Capacity();
  const int fixedAxis = mConstraint == Constraint::FixedRowCount ? 1 : 0;
  const float size = sizeOf(axis == fixedAxis ? capacity[axis] : LinesFor(capacity[fixedAxis]));
  return {size, size, -1};
}

// How many columns fit is known after the widths, but how many rows only after the heights, so
// the cells are sized first and placed last.
void GridLayoutGroup::Arrange(int axis) {
  if (axis == 0) {
    for (const Ref<RectTransform>& child : mChildren) {
      Resize(*child, 0, mCellSize.x);
    }
    return;
  }
  const int count = static_cast<int>(mChildren.size());
  const int along = mStartAxis == Axis::Vertical ? 1 : 0;
  Vector2Int used;
  used[along] = Clamp(Capacity()[along], 1, std::max(count, 1));
  used[1 - along] = LinesFor(used[along]);

  const bool flipped[] = {mStartCorner == Corner::UpperRight || mStartCorner == Corner::LowerRight,
                          mStartCorner == Corner::LowerLeft || mStartCorner == Corner::LowerRight};
  for (int side = 0; side < 2; ++side) {
    const float start = StartOffset(side, Span(side, used[side]));
    const float pitch = mCellSize[side] + mSpacing[side];
    for (int i = 0; i < count; ++i) {
      // With 7 children in rows of 3, child 5 gets column 2 and row 1; a sideways flip turns
      // column 2 into 0.
      const int slot = side == along ? i % used[along] : i / used[along];
      const auto place = static_cast<float>(flipped[side] ? used[side] - 1 - slot : slot);
      Place(*mChildren[i], side, start + pitch * place, mCellSize[side]);
    }
  }
}

int GridLayoutGroup::CellsThatFit(int axis) const {
  const float pitch = mCellSize[axis] + mSpacing[axis];
  // A zero or negative pitch sets no limit; Arrange clamps the result to the child count.
  if (pitch <= 0) {
    return std::numeric_limits<int>::max();
  }
  // A line has one gap fewer than cells, so one spacing is added: room 320 with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3.
  return std::max(FloorToInt((InnerSize(axis) + mSpacing[axis] + FIT_TOLERANCE) / pitch), 1);
}

int GridLayoutGroup::LinesFor(int cellsPerLine) const {
  return CeilToInt(static_cast<double>(mChildren.size()) / cellsPerLine);
}

Vector2Int GridLayoutGroup::Capacity() const {
  switch (mConstraint) {
    case Constraint::FixedColumnCount:
      return {mConstraintCount, LinesFor(mConstraintCount)};
    case Constraint::FixedRowCount:
      return {LinesFor(mConstraintCount), mConstraintCount};
    default:
      return {CellsThatFit(0), CellsThatFit(1)};
  }
}

float GridLayoutGroup::Span(int axis, int cells) const {
  const float pitch = mCellSize[axis] + mSpacing[axis];
  return cells > 0 ? pitch * static_cast<float>(cells) - mSpacing[axis] : 0;
}

}  // namespace gannet
