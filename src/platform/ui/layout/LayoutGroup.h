#pragma once

#include "platform/ui/layout/LayoutBehaviour.h"
#include "platform/ui/layout/LayoutInterfaces.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/text/TextAnchor.h"

namespace gannet {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  bool operator==(const RectOffset&) const = default;
};

// Places its active children, except those that ignore layout, and reports the room they need.
// Axis 0 is x and axis 1 is y; positions count from the upper left corner, to which it anchors
// them.
class LayoutGroup : public LayoutBehaviour, public ILayoutElement, public ILayoutGroup {
public:
  RectOffset GetPadding() const { return mPadding; }
  void SetPadding(RectOffset padding) { SetSetting(mPadding, padding); }
  TextAnchor GetChildAlignment() const { return mChildAlignment; }
  void SetChildAlignment(TextAnchor alignment) { SetSetting(mChildAlignment, alignment); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { mTotal[1] = Measure(1); }
  float MinWidth() override { return mTotal[0].min; }
  float MinHeight() override { return mTotal[1].min; }
  float PreferredWidth() override { return mTotal[0].preferred; }
  float PreferredHeight() override { return mTotal[1].preferred; }
  float FlexibleWidth() override { return mTotal[0].flexible; }
  float FlexibleHeight() override { return mTotal[1].flexible; }
  void SetLayoutHorizontal() override { Arrange(0); }
  void SetLayoutVertical() override { Arrange(1); }

protected:
  // The room for all children, padding included.
  virtual LayoutSizes Measure(int axis) = 0;
  virtual void Arrange(int axis) = 0;

  void OnTransformChildrenChanged() override { SetLayoutDirty(); }

  float PaddingSum(int axis) const;
  float InnerSize(int axis) const;
  float AlignmentShare(int axis) const;

  // Where a run of children of this length begins.
  float StartOffset(int axis, float length) const;

  static void Resize(RectTransform& child, int axis, float size);

  // `scale` is the child's own, where the group allows for it.
  static void Place(RectTransform& child, int axis, float position, float size, float scale = 1);

  // As of the last measuring.
  std::vector<Ref<RectTransform>> mChildren;
  LayoutSizes mTotal[2];

private:
  RectOffset mPadding;
  TextAnchor mChildAlignment = TextAnchor::UpperLeft;
};

}  // namespace gannet
