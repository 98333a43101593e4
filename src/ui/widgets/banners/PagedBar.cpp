/*
 * Turns drags and a repeating timer into steps of one page for the bars derived from this class.
 * ReadLayout has to run first, since the orientation and the gap it finds steer both the drag and
 * the step. ScrollToNext asks the derived bar through SlideBy where the strip goes, animates it
 * there and reports the end through FinishStep, while a drag ends in FinishDrag.
 */
#include "ui/widgets/banners/PagedBar.h"

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/tweens/UiTweens.h"

namespace gannet {

// The earlier loop is stopped first, so repeated calls never leave two timers stepping the strip.
void PagedBar::StartAutoScrollCo() {
  StopAutoScrollCo();
  if (dataCount > 1 && GetGameObject().IsActiveInHierarchy()) {
    mAutoScroll = StartCoroutine(AutoScroll());
  }
}

Task PagedBar::AutoScroll() {
  for (;;) {
    co_await Seconds{autoScrollInterval};
    // A drag stops the loop, but StartAutoScrollCo may be called again while the finger is still
    // down; the step is then skipped and the wait begins anew.
    if (!dragging) {
      ScrollToNext(-1);
    }
  }
}

// A hidden bar is not told that its drag has ended.
void PagedBar::OnDisable() {
  dragging = false;
  StopAutoScrollCo();
}

void PagedBar::OnBeginDrag(PointerEventData& event) {
  dragging = true;
  beginPos = event.position;
  StopAutoScrollCo();
}

void PagedBar::OnDrag(PointerEventData& event) {
  if (dataCount > 1) {
    // The strip follows at half the speed of the pointer and on its own axis only: a horizontal
    // move of 80 shifts it by 40.
    const Vector2 share = isHorizontal ? Vector2(0.5f, 0) : Vector2(0, 0.5f);
    content->SetAnchoredPosition(content->GetAnchoredPosition() + event.delta * share);
  }
}

void PagedBar::OnEndDrag(PointerEventData& event) {
  dragging = false;
  endPos = event.position;
  // Only the part along the strip counts: from x = 300 to x = 220 gives -80.
  FinishDrag((endPos - beginPos)[isHorizontal ? 0 : 1]);
}

PagedBar::Nodes PagedBar::ChildrenOf(const RectTransform& parent) {
  Nodes children;
  for (Transform* child : parent.Children()) {
    if (RectTransform* rect = RectTransform::Of(child)) {
      children.push_back(rect);
    }
  }
  return children;
}

void PagedBar::RequireAtLeast(const Nodes& nodes, int count, const char* what) {
  if (std::ssize(nodes) < count) {
    throw ArgumentException("The bar needs {} {} and has {}", count, what, nodes.size());
  }
}

void PagedBar::ReadLayout(const Nodes& pages) {
  const auto group = content->GetComponent<HorizontalOrVerticalLayoutGroup>();
  if (!group) {
    throw InvalidOperationException("The content of the bar {} has no layout group", GetName());
  }
  isHorizontal = !group->IsVertical();
  gap = group->GetSpacing();
  // A step is the spacing plus the preferred size of the second page, so spacing 10 and width 300
  // give 310. That page needs a LayoutElement. With fewer than two pages the gap is the spacing
  // alone.
  if (pages.size() > 1) {
    const Ref<LayoutElement> element = pages[1]->GetComponent<LayoutElement>();
    gap += isHorizontal ? element->PreferredWidth() : element->PreferredHeight();
  }
  markList = pageMarkContent ? ChildrenOf(*pageMarkContent) : Nodes();
}

void PagedBar::ShowMarks() {
  pageMarkContent->GetParent()->GetGameObject().SetActive(dataCount > 1);
  for (int i = 0; i < std::ssize(markList); ++i) {
    markList[i]->GetGameObject().SetActive(i < dataCount);
  }
}

void PagedBar::HighlightMark(int dataIndex) {
  // Data indexes count from 1 and marks from 0, so item 3 is shown on markList[2]. An index
  // without a mark leaves the highlight where it is.
  if (slctMark && InRange(markList, dataIndex - 1)) {
    slctMark->SetParent(&*markList[dataIndex - 1], false);
    slctMark->SetLocalPosition(Vector3(0));
  }
}

void PagedBar::ScrollToNext(float direction) {
  if (dataCount == 0) {
    return;
  }
  // Zero counts as forward, as does the -1 of the timer. Forward moves the strip by a negative
  // gap.
  const bool forward = !(direction > 0);
  const Slide slide = SlideBy(forward ? -gap : gap);
  UiTweens::AnchoredMove(*content, slide.target, slide.seconds)
      ->OnComplete([self = Ref<PagedBar>(this), forward] {
        // The bar may be gone by the time the movement ends.
        if (self) {
          self->FinishStep(forward);
        }
      });
}

}  // namespace gannet
