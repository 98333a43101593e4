// The part of ScrollView that keeps its scroll bars in step.
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Scrollbar.h"

namespace gannet {
namespace {

// Content that overhangs by no more than this counts as fitting, so a tiny difference in size does
// not bring up a bar.
constexpr float SMALLEST_OVERHANG = 0.01f;

// Stretches a rectangle over its parent along one axis, inside two margins.
void Stretch(RectTransform& rect, int axis, float lowMargin, float highMargin) {
  const auto with = [axis](Vector2 vector, float value) {
    vector[axis] = value;
    return vector;
  };
  // With the anchors at 0 and 1 the offsets are distances from the parent's edges, and the upper
  // one is negative to point inwards. In a parent 300 wide, margins of 0 and 20 give 0 to 280. The
  // other axis keeps its values.
  rect.SetAnchors(with(rect.GetAnchorMin(), 0), with(rect.GetAnchorMax(), 1));
  rect.SetOffsets(with(rect.GetOffsetMin(), lowMargin), with(rect.GetOffsetMax(), -highMargin));
}

}  // namespace

void ScrollView::SetScrollbar(int axis, Scrollbar* bar) {
  // ListenToBar works on the stored bar, so the old one has to be let go before it is replaced.
  // The new one is heard only if the view is active and enabled.
  ListenToBar(axis, false);
  mBars[axis].bar = bar;
  ListenToBar(axis, IsActiveAndEnabled());
  mHasRebuiltLayout = false;
  SetLayoutDirty();
}

void ScrollView::SetScrollbarVisibility(int axis, ScrollbarVisibility visibility) {
  SetSetting(mBars[axis].visibility, visibility);
}

// The horizontal bar is taken to lie at the bottom and the vertical one on the right.
void ScrollView::SetLayoutHorizontal() {
  // Beyond this check the viewport is set, since ExpandsViewport requires it for either axis.
  if (!ExpandsViewport(0) && !ExpandsViewport(1)) {
    return;
  }
  // The room on one axis is taken by the bar of the other: the vertical bar narrows the viewport,
  // and the horizontal one shortens it. The bars leave the same room for each other, so they do
  // not overlap in the corner.
  Stretch(*mViewport, 0, 0, RoomForBar(1));
  Stretch(*mViewport, 1, RoomForBar(0), 0);
  if (ExpandsViewport(0)) {
    Stretch(mBars[0].bar->GetRectTransform(), 0, 0, RoomForBar(1));
  }
  if (ExpandsViewport(1)) {
    Stretch(mBars[1].bar->GetRectTransform(), 1, RoomForBar(0), 0);
  }
}

float ScrollView::ScrollbarSize(int axis, float offset) const {
  const float extent = mContentBounds.size[axis];
  // A view of 100 on content of 400 gives 0.25. An overshoot of 20 makes it 0.2, so the handle
  // shrinks while the content is past its edge.
  return extent > 0 ? (mViewBounds.size[axis] - std::abs(offset)) / extent : 1;
}

void ScrollView::ListenToBar(int axis, bool listen) {
  if (const Ref<Scrollbar> bar = mBars[axis].bar) {
    const auto listener =
        MethodCallback(this, axis == 0 ? &ScrollView::OnHorizontalBar : &ScrollView::OnVerticalBar);
    listen ? bar->onValueChanged.AddListener(listener)
           : bar->onValueChanged.RemoveListener(listener);
  }
}

bool ScrollView::NeedsScrolling(int axis) const {
  return mContentBounds.size[axis] > mViewBounds.size[axis] + SMALLEST_OVERHANG;
}

// Without notice: the bar holds its value to 0 to 1, and hearing that back would end an overshoot.
void ScrollView::UpdateScrollbars(Vector2 offset) {
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrollbar* bar = mBars[axis].bar) {
      bar->SetSize(ScrollbarSize(axis, offset[axis]));
      bar->SetValueWithoutNotify(GetNormalizedAxis(axis));
    }
  }
}

void ScrollView::UpdateScrollbarVisibility() {
  for (int axis = 0; axis < 2; ++axis) {
    const Bar& entry = mBars[axis];
    // Acting only on a difference keeps the layout from being marked dirty in every frame.
    if (entry.bar && entry.visibility != ScrollbarVisibility::Permanent &&
        entry.bar->GetGameObject().IsActiveSelf() != NeedsScrolling(axis)) {
      entry.bar->GetGameObject().SetActive(NeedsScrolling(axis));
      SetLayoutDirty();
    }
  }
}

bool ScrollView::ExpandsViewport(int axis) const {
  const Bar& entry = mBars[axis];
  const Transform* own = &GetTransform();
  // Both have to be direct children of the view, because Stretch sets margins against the parent's
  // edges.
  return entry.bar && entry.visibility == ScrollbarVisibility::AutoHideAndExpandViewport &&
         entry.bar->GetTransform().GetParent() == own && mViewport && mViewport->GetParent() == own;
}

float ScrollView::RoomForBar(int axis) const {
  const Bar& entry = mBars[axis];
  if (!ExpandsViewport(axis) || !entry.bar->GetGameObject().IsActiveSelf()) {
    return 0;
  }
  // `1 - axis` picks the bar's thickness: the height of the horizontal one, the width of the
  // vertical one. A height of 20 with a spacing of 5 takes 25.
  return entry.bar->GetRectTransform().GetRect().Size()[1 - axis] + entry.spacing;
}

}  // namespace gannet
