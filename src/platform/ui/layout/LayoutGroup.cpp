/*
 * Gathers the children that a group lays out and turns offsets from the upper left corner into
 * anchored positions. The horizontal measuring call refreshes the child list, and the vertical
 * measuring and both arranging calls reuse it, so it has to come first.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutParts.h"

namespace gannet {
namespace {

const Vector2 UPPER_LEFT{0, 1};

// One enabled element that ignores layout is enough to leave the child out.
bool TakesPart(const RectTransform& child) {
  bool ignores = false;
  ForEachLayoutPart<LayoutElement>(
      child, [&](const LayoutElement& element) { ignores |= element.IgnoresLayout(); });
  return child.GetGameObject().IsActiveInHierarchy() && !ignores;
}

}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
  mChildren.clear();
  for (Transform* node : GetTransform().Children()) {
    if (auto* child = RectTransform::Of(node); child != nullptr && TakesPart(*child)) {
      mChildren.push_back(child);
    }
  }
  mTotal[0] = Measure(0);
}

float LayoutGroup::PaddingSum(int axis) const {
  const Vector2 start{mPadding.left, mPadding.top};
  const Vector2 end{mPadding.right, mPadding.bottom};
  return start[axis] + end[axis];
}

float LayoutGroup::InnerSize(int axis) const {
  return GetRectTransform().GetRect().Size()[axis] - PaddingSum(axis);
}

float LayoutGroup::AlignmentShare(int axis) const {
  return axis == 0 ? HorizontalShare(mChildAlignment) : VerticalShare(mChildAlignment);
}

float LayoutGroup::StartOffset(int axis, float length) const {
  const auto padding = static_cast<float>(axis == 0 ? mPadding.left : mPadding.top);
  // Room 300, length 200, left padding 10 and a share of 0.5 give 10 + 50 = 60.
  return padding + (InnerSize(axis) - length) * AlignmentShare(axis);
}

void LayoutGroup::Resize(RectTransform& child, int axis, float size) {
  child.SetAnchors(UPPER_LEFT, UPPER_LEFT);
  child.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void LayoutGroup::Place(RectTransform& child, int axis, float position, float size, float scale) {
  Resize(child, axis, size);
  const Vector2 pivot = child.GetPivot();
  Vector2 anchored = child.GetAnchoredPosition();
  // Anchored positions locate the pivot and y grows upwards, hence the minus: offset 20, height 50
  // and pivot 0.5 give -45.
  anchored[axis] =
      axis == 0 ? position + size * scale * pivot.x : -position - size * scale * (1 - pivot.y);
  child.SetAnchoredPosition(anchored);
}

}  // namespace gannet
