#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace gannet {

// Lines its children up along one axis. Children whose size it controls get their minimum first,
// then their preferred size, and then share the rest by flexibility; others keep their own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
  bool IsVertical() const { return mMainAxis == 1; }

  float GetSpacing() const { return mSpacing; }
  void SetSpacing(float spacing) { SetSetting(mSpacing, spacing); }
  bool IsReverseArrangement() const { return mReverseArrangement; }
  void SetReverseArrangement(bool reverse) { SetSetting(mReverseArrangement, reverse); }

  // Each of these has a width form (axis 0) and a height form (axis 1).
  template <int axis>
  bool IsChildControlled() const {
    return mRules[axis].control;
  }
  template <int axis>
  void SetChildControlled(bool control) {
    SetSetting(mRules[axis].control, control);
  }
  template <int axis>
  bool IsChildExpanded() const {
    return mRules[axis].expand;
  }
  template <int axis>
  void SetChildExpanded(bool expand) {
    SetSetting(mRules[axis].expand, expand);
  }
  template <int axis>
  bool IsChildScaled() const {
    return mRules[axis].scale;
  }
  template <int axis>
  void SetChildScaled(bool scale) {
    SetSetting(mRules[axis].scale, scale);
  }

protected:
  explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mMainAxis(mainAxis) {}

private:
  struct AxisRules {
    bool control = false;
    bool expand = true;
    bool scale = false;
  };

  LayoutSizes Measure(int axis) override;
  void Arrange(int axis) override;
  void ArrangeAlong(int axis);
  void ArrangeAcross(int axis);
  void PlaceInCell(RectTransform& child, int axis, float position, float cell) const;
  LayoutSizes SizesOf(const RectTransform& child, int axis) const;
  float ScaleOf(const RectTransform& child, int axis) const;

  int mMainAxis;
  AxisRules mRules[2];
  float mSpacing = 0;
  bool mReverseArrangement = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace gannet
