#pragma once

namespace gannet {

class ReelScrollRect;

// The facade of a panel's recycling lists.
class XUIReelScrollRect {
public:
  static ReelScrollRect* Get(int uiId, int itemId);
  static void SetActive(int uiId, int itemId, bool b);
  static void SetTotalCount(int uiId, int itemId, int count);
  static int GetTotalCount(int uiId, int itemId);
  static void SetEnable(int uiId, int itemId, bool b);
  static void RefillCells(int uiId, int itemId, int start);
  static void RefillCellsFromEnd(int uiId, int itemId, int end);
  static void RefreshCells(int uiId, int itemId);
  static void RefreshCellsWithoutSnap(int uiId, int itemId);
  static void ClearCells(int uiId, int itemId);
  static void SetSelectIndex(int uiId, int itemId, int index);
  static void InitSelectIndex(int uiId, int itemId, int index);
  static void SnapToElement(int uiId, int itemId, int elementId);
  static void SnapToEnd(int uiId, int itemId);
  static void AnchorToEnd(int uiId, int itemId);
  static void SetVerticalNormalizedPosition(int uiId, int itemId, float val);
  static void RebuildContentLayout(int uiId, int itemId);
  static bool IsDragging(int uiId, int itemId);

  // Only these two count data indices from 1, as the cell event does. -1 without the list.
  static int GetTransIndex(int uiId, int itemId, int dataIndex);
  static int GetDataIndex(int uiId, int itemId, int transIndex);

  // Of the content's first and last cell; 0 without one.
  static int GetFirstDataIndex(int uiId, int itemId);
  static int GetLastDataIndex(int uiId, int itemId);

  // Paging. An item step goes from the first entry in view, since a vertical list keeps a row
  // ready above it, and from the run's start that step would never get past that row. The next
  // page starts with the last shown cell, and no later than the last full page.
  static void NextItem(int uiId, int itemId);
  static void PreItem(int uiId, int itemId);
  static void NextPage(int uiId, int itemId);
  static void PrePage(int uiId, int itemId);

  // Refills at the row of `norCount` entries that holds the entry `curIndex`, counted from 1.
  static void FixedPosition(int uiId, int itemId, int curIndex, int norCount, bool isReverse);

  // For a list with a ReelScrollRectAnimation beside it.
  static void AutoScrollToEnd(int uiId, int itemId);
  static void AutoScrollToTop(int uiId, int itemId);
  static void ScrollOffSet(int uiId, int itemId, float x, float y, float speed);
  static void StopPlayAnimation(int uiId, int itemId);

  // For a carousel; other lists ignore them.
  static void SetCenterPosOffset(int uiId, int itemId, float off);
  static void SetZoomSpacingRange(int uiId, int itemId, float min, float max, float initSpacing);
};

}  // namespace gannet
