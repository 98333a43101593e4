/*
 * Lays children out in one line. Measuring adds their sizes along the main axis and takes the
 * largest across it; arranging works out a cell for each child and then seats the child in it.
 * Both steps read sizes and scales through the same two helpers, so the totals match the cells
 * given out.
 */
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace gannet {

LayoutSizes HorizontalOrVerticalLayoutGroup::Measure(int axis) {
  const bool along = axis == mMainAxis;
  const auto gather = [along](float& total, float size) {
    total = along ? total + size : std::max(total, size);
  };
  LayoutSizes total;
  for (const Ref<RectTransform>& child : mChildren) {
    const LayoutSizes sizes = SizesOf(*child, axis);
    const float scale = ScaleOf(*child, axis);
    gather(total.min, sizes.min * scale);
    gather(total.preferred, sizes.preferred * scale);
    gather(total.flexible, sizes.flexible * scale);
  }
  const size_t gaps = along && !mChildren.empty() ? mChildren.size() - 1 : 0;
  const float extra = PaddingSum(axis) + mSpacing * static_cast<float>(gaps);
  return {total.min + extra, total.preferred + extra, total.flexible};
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis) {
  axis == mMainAxis ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(int axis) {
  const LayoutSizes& total = mTotal[axis];
  // The totals include padding, so they are compared with the full size. With a minimum of 100 and
  // a preference of 200, a size of 150 puts each child halfway between its own two sizes; a size
  // of 260 with a flexible total of 2 adds 30 per unit.
  const float size = InnerSize(axis) + PaddingSum(axis);
  const float surplus = std::max(size - total.preferred, 0.0f);
  const float growth = InverseLerp(total.min, total.preferred, size);
  const float perFlexible = DivideOrZero(surplus, total.flexible);
  // With no flexible child to take the surplus, it stays empty and the alignment divides it.
  const float unused = total.flexible == 0 ? surplus : 0;

  float position = StartOffset(axis, InnerSize(axis) - unused);
  for (size_t i = 0; i < mChildren.size(); ++i) {
    RectTransform& child = *mChildren[mReverseArrangement ? mChildren.size() - 1 - i : i];
    const LayoutSizes sizes = SizesOf(child, axis);
    const float cell = Lerp(sizes.min, sizes.preferred, growth) + sizes.flexible * perFlexible;
    PlaceInCell(child, axis, position, cell);
    position += cell * ScaleOf(child, axis) + mSpacing;
  }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(int axis) {
  const float room = InnerSize(axis);
  for (const Ref<RectTransform>& child : mChildren) {
    const LayoutSizes sizes = SizesOf(*child, axis);
    // The minimum wins even over the room, so a child can overflow.
    const float cell =
        std::max(sizes.min, sizes.flexible > 0 ? room : std::min(room, sizes.preferred));
    PlaceInCell(*child, axis, StartOffset(axis, cell * ScaleOf(*child, axis)), cell);
  }
}

void HorizontalOrVerticalLayoutGroup::PlaceInCell(RectTransform& child, int axis, float position,
                                                  float cell) const {
  // A child that keeps its own size is aligned inside the cell: 100 in a cell of 150 with a share
  // of 0.5 moves by 25.
  const float size = mRules[axis].control ? cell : child.GetSizeDelta()[axis];
  const float scale = ScaleOf(child, axis);
  Place(child, axis, position + (cell - size) * scale * AlignmentShare(axis), size, scale);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
  const float own = child.GetSizeDelta()[axis];
  LayoutSizes sizes =
      mRules[axis].control ? LayoutUtility::GetSizes(child, axis) : LayoutSizes{own, own, 0};
  if (mRules[axis].expand) {
    sizes.flexible = std::max(sizes.flexible, 1.0f);
  }
  return sizes;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
  return mRules[axis].scale ? child.GetLocalScale()[axis] : 1;
}

}  // namespace gannet
