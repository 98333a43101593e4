/*
 * Finds a panel's scroll list by its ids, then refills, moves or queries it. Stepping and paging
 * work out a new first entry from the list's filled run, `itemTypeStart` to `itemTypeEnd`, and
 * refill from there, so they jump; gradual scrolling is left to the `ReelScrollRectAnimation`
 * beside the list. `totalCount` has to be set before stepping forward, which is refused once the
 * run reaches it. The carousel settings at the end apply only to a `CenterOnChildReelScrollRect`.
 */
#include "ui/facades/XUIReelScrollRect.h"

#include "platform/ui/layout/LayoutRebuilder.h"
#include "ui/facades/Facade.h"
#include "ui/widgets/lists/CenterOnChildReelScrollRect.h"
#include "ui/widgets/lists/ReelScrollRectAnimation.h"

namespace gannet {
namespace {

// The number of entries in the filled run: 5 to 12 gives 7. Working in double keeps the
// subtraction, and the sums built on it in the paging methods, from overflowing an int.
double RunLength(const ReelScrollRect& list) {
  return double(list.itemTypeEnd) - list.itemTypeStart;
}

int DataIndexAtEdge(const ReelScrollRect* list, bool first) {
  const int count = list && list->content ? list->content->GetChildCount() : 0;
  // Without a list, a content or any child the count is 0 and `cell` stays null, so `GetChild` is
  // never asked for child -1.
  const Transform* cell = count > 0 ? &list->content->GetChild(first ? 0 : count - 1) : nullptr;
  return IfFound(Companion<ReelScrollCell>(cell), &ReelScrollCell::dataIndex);
}

}  // namespace

ReelScrollRect* XUIReelScrollRect::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::loopScrollViews, "ReelScrollRect");
}

void XUIReelScrollRect::SetActive(int uiId, int itemId, bool b) {
  if (ReelScrollRect* list = Get(uiId, itemId)) {
    // Switches the whole object, whereas `SetEnable` switches only the list component.
    list->GetGameObject().SetActive(b);
  }
}

void XUIReelScrollRect::SetTotalCount(int uiId, int itemId, int count) {
  if (ReelScrollRect* list = Get(uiId, itemId)) {
    // Only the number is stored. The cells on show stay as they are until a refill or refresh is
    // asked for.
    list->totalCount = count;
  }
}

int XUIReelScrollRect::GetTotalCount(int uiId, int itemId) {
  return IfFound(Get(uiId, itemId), &ReelScrollRect::totalCount);
}

void XUIReelScrollRect::SetEnable(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), &ReelScrollRect::SetEnabled, b);
}

void XUIReelScrollRect::RefillCells(int uiId, int itemId, int start) {
  IfFound(Get(uiId, itemId), &ReelScrollRect::RefillCells, start);
}

void XUIReelScrollRect::RefillCellsFromEnd(int uiId, int itemId, int end) {
  IfFound(Get(uiId, itemId), &ReelScrollRect::RefillCellsFromEnd, end);
}

void XUIReelScrollRect::RefreshCells(int uiId, int itemId) {
  IfFound(Get(uiId, itemId), &ReelScrollRect::RefreshCells);
}

void XUIReelScrollRect::RefreshCellsWithoutSnap(int uiId, int itemId) {
  IfFound(Get(uiId, itemId), &ReelScrollRect::RefreshCellsWithoutSnap);
}

void XUIReelScrollRect::ClearCells(int uiId, int itemId) {
  IfFound(Get(uiId, itemId), &ReelScrollRect::ClearCells);
}

void XUIReelScrollRect::SetSelectIndex(int uiId, int itemId, int index) {
  IfFound(Get(uiId, itemId), &ReelScrollRect::SetSelectIndex, index);
}

void XUIReelScrollRect::InitSelectIndex(int uiId, int itemId, int index) {
  IfFound(Get(uiId, itemId), &ReelScrollRect::InitSelectIndex, index);
}

void XUIReelScrollRect::SnapToElement(int uiId, int itemId, int elementId) {
  IfFound(Get(uiId, itemId), &ReelScrollRect::SnapToElement, elementId);
}

void XUIReelScrollRect::SnapToEnd(int uiId, int itemId) {
  IfFound(Get(uiId, itemId), &ReelScrollRect::SnapToEnd);
}

void XUIReelScrollRect::AnchorToEnd(int uiId, int itemId) {
  IfFound(Get(uiId, itemId), &ReelScrollRect::AnchorToEnd);
}

void XUIReelScrollRect::SetVerticalNormalizedPosition(int uiId, int itemId, float val) {
  // Axis 1 is the vertical one.
  IfFound(Get(uiId, itemId), &ReelScrollRect::SetNormalizedAxis, 1, val);
}

void XUIReelScrollRect::RebuildContentLayout(int uiId, int itemId) {
  LayoutRebuilder::ForceRebuildLayoutImmediate(
      IfFound(Get(uiId, itemId), &ReelScrollRect::content));
}

bool XUIReelScrollRect::IsDragging(int uiId, int itemId) {
  return IfFound(Get(uiId, itemId), &ReelScrollRect::IsDragging);
}

int XUIReelScrollRect::GetTransIndex(int uiId, int itemId, int dataIndex) {
  const ReelScrollRect* list = Get(uiId, itemId);
  // Callers count data entries from 1 and the list from 0, so entry 1 is looked up as 0. The
  // wrapping subtraction keeps the lowest int from being undefined behaviour. Without a list the
  // answer is -1.
  return list ? list->GetTransIndex(WrapSubtract(dataIndex, 1)) : -1;
}

int XUIReelScrollRect::GetDataIndex(int uiId, int itemId, int transIndex) {
  const ReelScrollRect* list = Get(uiId, itemId);
  // The reverse shift: the list's entry 0 is reported as 1. `GetFirstDataIndex` and
  // `GetLastDataIndex` make no such shift and return the index stored in the cell.
  return list ? WrapAdd(list->GetDataIndex(transIndex), 1) : -1;
}

int XUIReelScrollRect::GetFirstDataIndex(int uiId, int itemId) {
  return DataIndexAtEdge(Get(uiId, itemId), true);
}

int XUIReelScrollRect::GetLastDataIndex(int uiId, int itemId) {
  return DataIndexAtEdge(Get(uiId, itemId), false);
}

void XUIReelScrollRect::NextItem(int uiId, int itemId) {
  // The test is on the end of the filled run, not on the entry in view: once the last entry has a
  // cell, there is no further step.
  if (ReelScrollRect* list = Get(uiId, itemId); list && list->itemTypeEnd < list->totalCount) {
    list->RefillCells(WrapAdd(list->FirstEntryInView(), 1));
  }
}

void XUIReelScrollRect::PreItem(int uiId, int itemId) {
  if (ReelScrollRect* list = Get(uiId, itemId)) {
    // At entry 0 nothing happens, so the refill never gets a negative start.
    if (const int first = list->FirstEntryInView(); first > 0) {
      list->RefillCells(first - 1);
    }
  }
}

void XUIReelScrollRect::NextPage(int uiId, int itemId) {
  if (ReelScrollRect* list = Get(uiId, itemId); list && list->itemTypeEnd < list->totalCount) {
    // The next page starts at `itemTypeEnd - 1`, but no later than the start that still fills a
    // whole run. With 20 entries and a run of 5 to 12 that is min(11, 13) = 11; with a run of 10
    // to 17 it is min(16, 13) = 13, which ends exactly at 20.
    list->RefillCells(
        Truncate(std::min(list->itemTypeEnd - 1.0, list->totalCount - RunLength(*list))));
  }
}

void XUIReelScrollRect::PrePage(int uiId, int itemId) {
  if (ReelScrollRect* list = Get(uiId, itemId)) {
    // Goes back by a full run and stops at the top: 12 to 19 gives 5, and 5 to 12 gives 0 instead
    // of -2.
    list->RefillCells(Truncate(std::max(0.0, list->itemTypeStart - RunLength(*list))));
  }
}

void XUIReelScrollRect::FixedPosition(int uiId, int itemId, int curIndex, int norCount,
                                      bool isReverse) {
  ReelScrollRect* list = Get(uiId, itemId);
  // `norCount` is a divisor below, so zero must not get past this point.
  if (!list || norCount <= 0) {
    return;
  }
  // `curIndex` counts from 1 and `norCount` is the number of entries in a row; a part row counts
  // as a whole one. Entry 7 with 3 to a row is in row 3.
  const int64_t rows = curIndex / norCount + (curIndex % norCount != 0 ? 1 : 0);
  // Forwards the start is the first entry of that row: 3 * 2 = 6 for entry 7. In reverse it is the
  // end of the row, 3 * 3 = 9. Index 0 gives row 0, which the lower bound keeps at start 0.
  const int64_t start = norCount * (isReverse ? rows : std::max<int64_t>(0, rows - 1));
  const bool isPastEnd = isReverse && start > list->totalCount;
  // A reverse start beyond the data falls back to the last multiple of `norCount` within it: with
  // 8 entries, 9 becomes 8 / 3 * 3 = 6. A start equal to the count is kept. The comparison is made
  // in 64 bits, before the cast could cut the value.
  list->RefillCells(isPastEnd ? list->totalCount / norCount * norCount : static_cast<int>(start));
}

void XUIReelScrollRect::AutoScrollToEnd(int uiId, int itemId) {
  IfFound(Companion<ReelScrollRectAnimation>(Get(uiId, itemId)),
          &ReelScrollRectAnimation::ScrollToEnd);
}

void XUIReelScrollRect::AutoScrollToTop(int uiId, int itemId) {
  IfFound(Companion<ReelScrollRectAnimation>(Get(uiId, itemId)),
          &ReelScrollRectAnimation::ScrollToTop);
}

void XUIReelScrollRect::ScrollOffSet(int uiId, int itemId, float x, float y, float speed) {
  IfFound(Companion<ReelScrollRectAnimation>(Get(uiId, itemId)),
          &ReelScrollRectAnimation::ScrollOffSet, Vector2(x, y), speed);
}

void XUIReelScrollRect::StopPlayAnimation(int uiId, int itemId) {
  IfFound(Companion<ReelScrollRectAnimation>(Get(uiId, itemId)),
          &ReelScrollRectAnimation::StopPlaying);
}

void XUIReelScrollRect::SetCenterPosOffset(int uiId, int itemId, float off) {
  // The cast gives null for an ordinary list as well as for a missing one, and both are passed
  // over silently.
  if (auto* carousel = dynamic_cast<CenterOnChildReelScrollRect*>(Get(uiId, itemId))) {
    carousel->centerPosOff = off;
  }
}

void XUIReelScrollRect::SetZoomSpacingRange(int uiId, int itemId, float min, float max,
                                            float initSpacing) {
  if (auto* carousel = dynamic_cast<CenterOnChildReelScrollRect*>(Get(uiId, itemId))) {
    // A `max` below `min` is raised to it, so the range is never inverted: 10 and 4 become 10 and
    // 10. The range is stored before `SetZoomV` is called, so the carousel already has the new
    // limits when it takes the initial spacing.
    carousel->scrollSpacingRange = {min, std::max(min, max)};
    carousel->SetZoomV(initSpacing);
  }
}

}  // namespace gannet
