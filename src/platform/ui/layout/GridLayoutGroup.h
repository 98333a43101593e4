/*
 * Declares a grid whose settings queue a rebuild when they change and whose layout runs through
 * two overrides that the base group calls, Measure for the room and Arrange for the children.
 */
#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace gannet {

// Gives all children one size and places them in rows and columns.
class GridLayoutGroup : public LayoutGroup {
public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  // Flexible lets the rectangle's current size decide how many cells fit; the other two read
  // mConstraintCount and derive the other axis from the number of children.
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 GetCellSize() const { return mCellSize; }
  void SetCellSize(Vector2 size) { SetSetting(mCellSize, size); }
  Vector2 GetSpacing() const { return mSpacing; }
  void SetSpacing(Vector2 spacing) { SetSetting(mSpacing, spacing); }
  Corner GetStartCorner() const { return mStartCorner; }
  void SetStartCorner(Corner corner) { SetSetting(mStartCorner, corner); }
  Axis GetStartAxis() const { return mStartAxis; }
  void SetStartAxis(Axis axis) { SetSetting(mStartAxis, axis); }
  Constraint GetConstraint() const { return mConstraint; }
  void SetConstraint(Constraint constraint) { SetSetting(mConstraint, constraint); }
  int GetConstraintCount() const { return mConstraintCount; }
  // Kept at 1 or more because the child count is divided by it.
  void SetConstraintCount(int count) { SetSetting(mConstraintCount, std::max(count, 1)); }

private:
  LayoutSizes Measure(int axis) override;
  void Arrange(int axis) override;
  int CellsThatFit(int axis) const;
  int LinesFor(int cellsPerLine) const;
  Vector2Int Capacity() const;
  float Span(int axis, int cells) const;

  Vector2 mCellSize{100, 100};
  Vector2 mSpacing{0, 0};
  Corner mStartCorner = Corner::UpperLeft;
  Axis mStartAxis = Axis::Horizontal;
  Constraint mConstraint = Constraint::Flexible;
  int mConstraintCount = 2;
};

}  // namespace gannet
