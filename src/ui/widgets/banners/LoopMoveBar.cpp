/*
 * Runs an endless banner by moving pages instead of refilling them. InitDataCount brings the
 * needed pages into the strip, parks the rest in the pool and ties a number to each page in use.
 * After a step the page at one end goes to the other end, and the page now in the middle tells the
 * current item. The sibling order under content is therefore the state that counts, while nodeList
 * and dataIndexs keep the order of the last InitDataCount.
 */
#include "ui/widgets/banners/LoopMoveBar.h"

#include <algorithm>

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"

namespace gannet {

namespace {

constexpr float HORIZONTAL_STEP_SECONDS = 0.3f;
constexpr float VERTICAL_STEP_SECONDS = 0.25f;

// Two items are shown twice, so that there is a page on either side of the current one.
int PagesFor(int count) {
  return count == 2 ? 4 : count;
}

}  // namespace

void LoopMoveBar::Initialize() {
  // The full set of pages can be read just once: later the spare ones are in the pool and would be
  // missed.
  if (isInit) {
    return;
  }
  initList = ChildrenOf(*content);
  const Vector2 frame = root->GetRect().Size();
  const bool sideBySide = content->GetComponent<HorizontalLayoutGroup>() != nullptr;
  for (const Ref<RectTransform>& page : initList) {
    const Ref<LayoutElement> element = page->GetComponent<LayoutElement>();
    if (!element) {
      throw InvalidOperationException("The page {} has no LayoutElement", page->GetName());
    }
    if (sideBySide) {
      element->SetPreferredWidth(frame.x);
    } else {
      element->SetPreferredHeight(frame.y);
    }
  }
  ReadLayout(initList);
  isInit = true;
}

void LoopMoveBar::InitDataCount(int count) {
  CheckedCount(count);
  Initialize();
  // Counts are checked before dataCount and the strip change, so a call that raises here leaves
  // the earlier items in place.
  const int pageCount = PagesFor(count);
  RequireAtLeast(initList, pageCount, "pages");
  if (isHaveMark && pageMarkContent) {
    RequireAtLeast(markList, count, "marks");
  }
  dataCount = count;
  UsePages(pageCount);
  // An even number of pages has its centre between two of them. Of four, the third holds the
  // current item, and half a gap to the left brings it to the centre.
  contentResetPos = {pageCount % 2 == 0 ? -gap * 0.5f : 0, 0};
  content->SetAnchoredPosition(contentResetPos);
  NumberPages();
  RefreshMarks();
  if (dataCount > 0) {
    RefreshCurrentItem();
    onNodeRefresh(dataIndexs);
  }
  if (isAutoMove) {
    StartAutoScrollCo();
  }
  Canvas::ForceUpdateCanvases();
}

// It also undoes the order that paging has left the pages in.
void LoopMoveBar::UsePages(int pageCount) {
  // Putting the pages last one after another, in the order of initList, restores the first order.
  // nodeList must be read after this.
  for (const Ref<RectTransform>& page : initList) {
    page->SetParent(&*content, false);
    page->GetGameObject().SetActive(true);
    page->SetAsLastSibling();
  }
  nodeList = ChildrenOf(*content);
  while (std::ssize(nodeList) > pageCount) {
    const Ref<RectTransform> spare = nodeList.back();
    nodeList.pop_back();
    spare->GetGameObject().SetActive(false);
    spare->SetParent(&*tempPool, false);
  }
}

// The first item is in the middle, the later ones follow it and wrap round to the front.
void LoopMoveBar::NumberPages() {
  dataIndexs.clear();
  ui_data_Dic.clear();
  const int pageCount = std::min(static_cast<int>(nodeList.size()), PagesFor(dataCount));
  for (int i = 0; i < pageCount; ++i) {
    // Five items give 4, 5, 1, 2, 3 and two items give 1, 2, 1, 2; item 1 is in the middle both
    // times. Without items the loop does not run, so there is no division by 0.
    dataIndexs.push_back((i - pageCount / 2 + pageCount) % dataCount + 1);
    ui_data_Dic.emplace_back(nodeList[i], dataIndexs.back());
  }
}

void LoopMoveBar::RefreshMarks() {
  if (!pageMarkContent) {
    return;
  }
  if (isHaveMark) {
    ShowMarks();
  } else {
    pageMarkContent->GetParent()->GetGameObject().SetActive(false);
    pageMarkContent->GetGameObject().SetActive(false);
  }
}

void LoopMoveBar::RefreshCurrentItem() {
  // Looked up among the children, since paging changes their order but not that of nodeList. If
  // the page has no number, currentIndex stays, and the event is raised all the same.
  const Transform* middle = &content->GetChild(PagesFor(dataCount) / 2);
  const auto known = std::ranges::find_if(
      ui_data_Dic, [middle](const auto& entry) { return entry.first.Get() == middle; });
  if (known != ui_data_Dic.end()) {
    currentIndex = known->second;
    if (isHaveMark) {
      HighlightMark(currentIndex);
    }
  }
  OnceMoveOverEvent(currentIndex);
}

void LoopMoveBar::InvokeToOnceMoveOverEvent(Callback<void(int)> call) {
  AddListerToOnceMoveOverEvent(std::move(call));
  OnceMoveOverEvent(currentIndex);
}

void LoopMoveBar::RefreshData_only(RefreshCall call) {
  SetOnNodeRefreshFunc(std::move(call));
  onNodeRefresh(dataIndexs);
}

PagedBar::Slide LoopMoveBar::SlideBy(float distance) const {
  return isHorizontal ? Slide{{contentResetPos.x + distance, 0}, HORIZONTAL_STEP_SECONDS}
                      : Slide{{0, distance}, VERTICAL_STEP_SECONDS};
}

void LoopMoveBar::FinishStep(bool forward) {
  // Resetting the strip and moving the end page cancel each other out on screen. Forward, 4, 5, 1,
  // 2, 3 becomes 5, 1, 2, 3, 4, with 2 in the middle.
  content->SetAnchoredPosition(contentResetPos);
  if (dataCount == 0) {
    return;
  }
  if (forward) {
    content->GetChild(0).SetAsLastSibling();
  } else {
    content->GetChild(content->GetChildCount() - 1).SetAsFirstSibling();
  }
  RefreshCurrentItem();
  // Applies the new order to the layout now, so that no frame shows the strip reset but the pages
  // not yet moved.
  Canvas::ForceUpdateCanvases();
}

void LoopMoveBar::FinishDrag(float direction) {
  // A single item has no neighbour to go to.
  if (dataCount < 2) {
    return;
  }
  ScrollToNext(direction);
  if (isAutoMove) {
    StartAutoScrollCo();
  }
}

}  // namespace gannet
