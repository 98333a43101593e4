#pragma once

#include <exception>
#include <optional>

#include "platform/ui/controls/ScrollView.h"
#include "ui/widgets/lists/GroupCell.h"

namespace gannet {

class GridLayoutGroup;

// A scroll view over far more entries than it has cells. The content's children show one run of
// data indices, from `itemTypeStart` up to `itemTypeEnd`; whole rows move between the content and
// the pool node as they come into view and leave it. It never makes or destroys a cell, and a
// layout group on the content places them.
//
// A listener may refill, clear or destroy the list; the operation that called it then gives way. A
// listener's error reaches the caller once the outermost operation of the list is over, so that
// the run matches the content by then.
//
// ReelScrollRect.cpp has the counts and the refills, ReelScrollRectRows.cpp the recycling, and
// ReelScrollRectMotion.cpp the motion and the positions.
class ReelScrollRect : public ScrollView, public ILayoutElement {
public:
  // Builds the cell table from the pool node's children, and hides them. The loader runs it for a
  // template that stores no table.
  void InitPool();

  // On an inactive list these four wait for its first update.
  void RefillCells(int startIdx);
  void RefillCellsFromEnd(int endIndex);
  // Starts from the last page when the run lies past the end of the data.
  virtual void RefreshCells();
  virtual void RefreshCellsWithoutSnap();

  void ClearCells();

  // Between a data index and the `transIndex` of the cell that shows it; -1 when there is none.
  int GetTransIndex(int dataIndex) const;
  int GetDataIndex(int transIndex) const;

  // The cells in a row, or in a column of a horizontal list. At least 1.
  int GetCount();

  // The data index of the first shown cell that reaches into the view: a vertical list keeps a row
  // ready above it. `itemTypeStart` without such a cell.
  int FirstEntryInView() const;

  void SnapToElement(int index);
  void SnapToEnd();
  virtual void AnchorToEnd() {}
  virtual void SetSelectIndex(int /*index*/) {}
  virtual void InitSelectIndex(int /*index*/) {}

  // Whether that end of the data is shown and this wheel step would push the content past its edge.
  bool IsScrollToEnd(const PointerEventData& event) { return IsScrollToEndOrTop(event, false); }
  bool IsScrollToEndOrTop(const PointerEventData& event, bool isToTop);

  // Over all entries: 0 is the left end or the top. An empty list reads 0.5.
  float GetNormalizedAxis(int axis) override;
  void SetNormalizedAxis(int axis, float value) override;

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  float MinWidth() override { return -1; }
  float MinHeight() override { return -1; }
  float PreferredWidth() override { return -1; }
  float PreferredHeight() override { return -1; }
  float FlexibleWidth() override { return flexibleWidth; }
  int LayoutPriority() override { return -1; }

  bool silence = false;  // stops the late update until the next wheel step
  int totalCount = 0;    // negative for an endless list
  bool initOnStart = true;
  bool centerOnChild = false;     // no coasting: a refill or a drag ends with a cell on the pivot
  float threshold = 100;          // how far the content may reach past the view before a row goes
  bool reverseDirection = false;  // the content is anchored at its end
  float flexibleWidth = -1;
  Ref<Transform> poolNode;
  std::vector<Ref<ReelScrollCell>> mCellPool;

  int itemTypeStart = 0;
  int itemTypeEnd = 0;

  // p is 0 when the cell has a new data index, and 1 when it has come to the centre.
  Callback<void(Component& list, ReelScrollCell* cell, int p)> onScrollCellIndexChange;
  Callback<void(Component& list, int poolIndex, int dataIndex)> onCenterChildFocus;
  // The content was pulled far past its edge while the last entry was shown.
  Callback<void(Component& list)> onEndDrag;

protected:
  // Lasts for one operation that may reach a listener. When the outermost one ends, the first error
  // of a listener meanwhile is raised, unless another error is passing already.
  class Settling {
  public:
    explicit Settling(ReelScrollRect& list);
    Settling(const Settling&) = delete;
    Settling& operator=(const Settling&) = delete;
    ~Settling() noexcept(false);

  private:
    ReelScrollRect& mList;
    int mErrorsPassing;
  };

  explicit ReelScrollRect(int axis) : mAxis(axis) {}

  // The extent of a cell along the list, with the gap.
  virtual float GetSize(const RectTransform& item);
  // That of the first cell, shown or pooled; 0 without any.
  float GetSize();
  float ContentSpacing();
  // Null also before the first call of `ContentSpacing`.
  const GridLayoutGroup* Grid() const;
  // How many cells a refill shows, which may be 0; -1 while that cannot be told.
  virtual int MeasureMaxCount();

  bool UpdateItems(const Bounds& view, const Bounds& contentBox) override;
  Vector2 Coast(Vector2 offset, float deltaTime) override;
  void OnDragged(Vector2 offset) override;
  float ScrollbarSize(int axis, float offset) const override;

  void OnAuthored() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Whether the content is to be left where it is in this frame, which also ends a snap's clamping.
  bool Rests(Vector2 offset);
  int ShownCount() const { return content ? content->GetChildCount() : 0; }
  void RaiseCellEvent(ReelScrollCell& cell, int p);

private:
  enum class Side { Start, End };

  // All entries along one axis, as if each took the room of the shown ones.
  struct Extent {
    double entry = 0;
    double hidden = 0;  // beyond the view's size
    double passed = 0;  // before the view's start
  };

  float GetDimension(Vector2 vector) const { return vector[mAxis]; }
  Vector2 GetVector(float value) const {
    return mAxis == 1 ? Vector2(0, value) : Vector2(-value, 0);
  }
  int ContentMaxCount();
  int CellsThatFit(const GridLayoutGroup& grid, int axis) const;

  bool IsEndless() const { return totalCount < 0; }
  bool HasEntriesAfterRun() const { return IsEndless() || itemTypeEnd < totalCount; }
  bool IsMoving() const;

  void PrepareRefill();
  void Refresh();
  // Each is false when a listener has started another run meanwhile.
  bool ShowRunFrom(int start, bool mayBeEndless = true);
  bool RenumberCells(bool mayBeEndless);
  bool MoveCell(Side side, bool adding, float& size);
  void Assign(Transform& cell, int dataIndex);
  void ReturnCell(Transform& cell);

  // Each gives the size of the row, or 0 when nothing moved.
  float AddRowAtStart();
  float AddRowAtEnd();
  float RemoveRowAtStart();
  float RemoveRowAtEnd();
  float MoveRow(Side side, bool adding, int cells);
  bool UpdateSide(Side side, float overhang);

  int CountPerPage();
  int LastPageStart();
  void ClampUntilRest();
  void CenterNearestCell();
  bool HasPosition() const { return totalCount > 0 && itemTypeEnd > itemTypeStart; }
  Extent MeasureExtent(int axis) const;

  int mAxis;
  std::optional<float> m_ContentSpacing;
  Ref<GridLayoutGroup> m_GridLayout;
  int m_ContentConstraintCount = 0;
  int m_ContentMaxCount = 0;
  bool m_AutoRefresh = false;
  std::optional<int> m_AutoRefill;
  std::optional<int> m_AutoRefillEnd;
  bool m_ElasticSnapping = false;
  bool m_EndDrag_Trigger = false;

  unsigned mRun = 0;  // counts the refills, refreshes and clearings
  int mOperations = 0;
  std::exception_ptr mListenerError;
  bool mIsMovingCells = false;
  Ref<Transform> mCellInTransit;  // under the content but hidden, while a script may run
};

// Entries from top to bottom.
class ReelVerticalScrollRect : public ReelScrollRect {
public:
  ReelVerticalScrollRect() : ReelScrollRect(1) {}

  void AnchorToEnd() override;

protected:
  int MeasureMaxCount() override;
};

// Entries from left to right.
class ReelHorizontalScrollRect : public ReelScrollRect {
public:
  ReelHorizontalScrollRect() : ReelScrollRect(0) {}
};

}  // namespace gannet
