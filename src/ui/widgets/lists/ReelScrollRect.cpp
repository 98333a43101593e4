/*
 * Decides where a run of entries starts and how many cells it needs, then has the run shown. A
 * refill or refresh of an inactive list is only remembered, and Update replays it. Cells per row,
 * cells per refill and the spacing are measured on first need and kept once found, so later
 * changes of the layout go unnoticed. Measuring the spacing also finds the grid on which the other
 * sizes depend, so it has to come first.
 */
#include "ui/widgets/lists/ReelScrollRect.h"

#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "ui/widgets/pointer/SizeAdapters.h"

namespace gannet {
namespace {

template <class Adapter>
void UpdateAdaptersBelow(const Component& root) {
  for (const Ref<Adapter>& adapter : root.GetComponentsInChildren<Adapter>()) {
    if (adapter) {
      adapter->UpdateImmediate();
    }
  }
}

}  // namespace

void ReelScrollRect::InitPool() {
  if (!poolNode) {
    return;
  }
  mCellPool.clear();
  // The loop walks a copy of the child list, so that nothing done to a child can disturb the
  // iteration.
  for (Transform* child : std::vector(poolNode->Children())) {
    GameObject& object = child->GetGameObject();
    Ref<ReelScrollCell> cell = object.GetComponent<ReelScrollCell>();
    if (!cell) {
      cell = object.AddComponent<ReelScrollCell>();
      cell->scroll = this;
    }
    mCellPool.push_back(cell);
    // The size after the push makes the first cell number 1; GetDataIndex subtracts 1 to get back
    // to the table.
    cell->transIndex = static_cast<int>(mCellPool.size());
    object.SetActive(false);
  }
}

void ReelScrollRect::RefillCells(int startIdx) {
  const Settling settling(*this);
  initOnStart = false;
  if (!IsActiveAndEnabled()) {
    m_AutoRefill = startIdx;
    return;
  }
  PrepareRefill();
  // A reversed list counts from its end: with 50 entries, a start index of 10 begins the run at
  // 40.
  if (!ShowRunFrom(reverseDirection ? WrapSubtract(totalCount, startIdx) : startIdx)) {
    return;
  }
  Vector2 position = ContentPosition();
  // Only the position along the list is reset; the content keeps its place on the other axis.
  position[mAxis] = 0;
  content->SetAnchoredPosition(position);
  if (centerOnChild) {
    CenterNearestCell();
  }
}

void ReelScrollRect::RefillCellsFromEnd(int endIndex) {
  const Settling settling(*this);
  initOnStart = false;
  if (!IsActiveAndEnabled()) {
    m_AutoRefillEnd = endIndex;
    return;
  }
  PrepareRefill();
  const int count = ContentMaxCount();
  // The end index is turned into a start: with 8 cells, 30 starts the run at 22, while 3 is raised
  // to 8 and starts it at 0.
  if (ShowRunFrom(std::max(endIndex, count) - count)) {
    AnchorToEnd();
  }
}

void ReelScrollRect::RefreshCells() {
  const Settling settling(*this);
  if (IsActiveAndEnabled() && itemTypeEnd > totalCount) {
    // This branch bypasses Refresh, so a waiting refresh is cancelled here.
    m_AutoRefresh = false;
    SnapToElement(WrapSubtract(totalCount, 1));
  } else {
    Refresh();
  }
}

void ReelScrollRect::RefreshCellsWithoutSnap() {
  const Settling settling(*this);
  Refresh();
}

// From the last cell to the first, so that the pool hands them out again in the reverse order.
void ReelScrollRect::ClearCells() {
  const Settling settling(*this);
  // The new number marks this clearing as the current run. If a listener starts another while a
  // cell is returned, the numbers differ and the loop stops before it takes that run's cells.
  const unsigned run = ++mRun;
  totalCount = itemTypeStart = itemTypeEnd = 0;
  for (int left = ShownCount(); left > 0 && run == mRun && ShownCount() > 0; --left) {
    ReturnCell(content->GetChild(ShownCount() - 1));
  }
}

int ReelScrollRect::GetTransIndex(int dataIndex) const {
  for (const Ref<ReelScrollCell>& cell : mCellPool) {
    // Inactive cells are skipped whatever index they hold, because they show no entry.
    if (cell && cell->dataIndex == dataIndex && cell->GetGameObject().IsActiveSelf()) {
      return cell->transIndex;
    }
  }
  return -1;
}

int ReelScrollRect::GetDataIndex(int transIndex) const {
  // Widened before the subtraction, so that the smallest int cannot overflow; a place outside the
  // table then gives -1.
  const int64_t place = int64_t{transIndex} - 1;
  return InRange(mCellPool, place) && mCellPool[place] ? mCellPool[place]->dataIndex : -1;
}

int ReelScrollRect::GetCount() {
  if (m_ContentConstraintCount > 0 || !content) {
    return std::max(m_ContentConstraintCount, 1);
  }
  using Constraint = GridLayoutGroup::Constraint;
  const Ref<GridLayoutGroup> grid = content->GetComponent<GridLayoutGroup>();
  if (grid && grid->GetConstraint() == Constraint::Flexible) {
    // A flexible grid has no fixed count to recycle whole rows by, so it is pinned to the columns
    // that fit across a vertical list, or the rows that fit in a horizontal one.
    grid->SetConstraint(motion.vertical ? Constraint::FixedColumnCount : Constraint::FixedRowCount);
    grid->SetConstraintCount(CellsThatFit(*grid, motion.vertical ? 0 : 1));
  }
  return m_ContentConstraintCount = grid ? grid->GetConstraintCount() : 1;
}

float ReelScrollRect::GetSize(const RectTransform& item) {
  // Read first because it also fills m_GridLayout, which the next test needs.
  const float spacing = ContentSpacing();
  if (m_GridLayout) {
    return spacing + GetDimension(m_GridLayout->GetCellSize());
  }
  return spacing + (item.GetGameObject().IsActiveSelf()
                        ? LayoutUtility::GetSizes(item, mAxis).preferred
                        : GetDimension(item.GetSizeDelta()));
}

float ReelScrollRect::GetSize() {
  // Without shown cells a pooled one stands in, which lets a list be measured before its first
  // refill.
  const Transform* parent = ShownCount() > 0 ? content.Get() : poolNode.Get();
  const RectTransform* item =
      parent && parent->GetChildCount() > 0 ? RectTransform::Of(&parent->GetChild(0)) : nullptr;
  return item ? std::max(0.0f, GetSize(*item)) : 0;
}

float ReelScrollRect::ContentSpacing() {
  if (!m_ContentSpacing && content) {
    const Ref<HorizontalOrVerticalLayoutGroup> line =
        content->GetComponent<HorizontalOrVerticalLayoutGroup>();
    // Found along with the spacing and kept for good; a grid's spacing takes precedence over that
    // of a line layout.
    m_GridLayout = content->GetComponent<GridLayoutGroup>();
    m_ContentSpacing = m_GridLayout ? GetDimension(m_GridLayout->GetSpacing())
                       : line       ? line->GetSpacing()
                                    : 0;
  }
  return m_ContentSpacing.value_or(0);
}

const GridLayoutGroup* ReelScrollRect::Grid() const {
  return m_GridLayout;
}

// One line more than fits.
int ReelScrollRect::MeasureMaxCount() {
  ContentSpacing();
  if (!m_GridLayout) {
    return 1;
  }
  const double columns = CellsThatFit(*m_GridLayout, 0);
  const double rows = CellsThatFit(*m_GridLayout, 1);
  // With 3 columns and 5 rows fitting, a vertical list takes 6 * 3 = 18 cells and a horizontal one
  // 5 * 4 = 20. Doubles keep the product from overflowing before it is truncated.
  return Truncate(motion.vertical ? (rows + 1) * columns : rows * (columns + 1));
}

void ReelScrollRect::OnAuthored() {
  if (mCellPool.empty()) {
    InitPool();
  }
}

void ReelScrollRect::Start() {
  const Settling settling(*this);
  if (initOnStart) {
    RefillCells(itemTypeStart);
  }
}

void ReelScrollRect::Update() {
  const Settling settling(*this);
  // Each request is cleared before it is carried out, so that one made meanwhile is kept. The
  // refill from the end runs last and therefore decides the run when several are waiting.
  if (std::exchange(m_AutoRefresh, false)) {
    RefreshCells();
  }
  if (const std::optional<int> start = std::exchange(m_AutoRefill, std::nullopt)) {
    RefillCells(*start);
  }
  if (const std::optional<int> end = std::exchange(m_AutoRefillEnd, std::nullopt)) {
    RefillCellsFromEnd(*end);
  }
}

int ReelScrollRect::ContentMaxCount() {
  if (m_ContentMaxCount <= 0 && content) {
    m_ContentMaxCount = MeasureMaxCount();
  }
  // One row when it cannot be told, and it is measured again next time.
  return m_ContentMaxCount < 0 ? 1 : m_ContentMaxCount;
}

int ReelScrollRect::CellsThatFit(const GridLayoutGroup& grid, int axis) const {
  const float spacing = grid.GetSpacing()[axis];
  // The last cell needs no gap after it, so one gap is added to the room: for 320 units, cells of
  // 100 and gaps of 10, 330 / 110 gives 3, where 320 / 110 would give 2.
  const float room = GetRectTransform().GetRect().Size()[axis] + spacing;
  return std::max(Truncate(DivideOrZero(room, grid.GetCellSize()[axis] + spacing)), 0);
}

// The counts are taken from the list's own size, which a group above it may decide.
void ReelScrollRect::PrepareRefill() {
  if (const Ref<LayoutGroup> group = GetComponentInParent<LayoutGroup>()) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(&group->GetRectTransform());
  }
  StopMovement();
}

void ReelScrollRect::Refresh() {
  m_AutoRefresh = !IsActiveAndEnabled();
  if (!m_AutoRefresh) {
    ShowRunFrom(itemTypeStart, false);
  }
}

void ReelVerticalScrollRect::AnchorToEnd() {
  if (totalCount < 1 || !content) {
    return;
  }
  // The order matters: the adapters set sizes that the layout rebuild uses, and the bounds are
  // right only after that rebuild.
  UpdateAdaptersBelow<SelfAdaptionContent>(*this);
  UpdateAdaptersBelow<ParentAdaptionSelf>(*this);
  LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  EnsureLayoutHasRebuilt();
  UpdateBounds(false);
  if (content) {
    // Content of 900 in a view of 600 hides 300 and is moved by that much; content that fits stays
    // at 0.
    const float hidden = std::max(content->GetSizeDelta().y - ViewBounds().size.y, 0.0f);
    content->SetAnchoredPosition({ContentPosition().x, reverseDirection ? 0 : hidden});
  }
}

int ReelVerticalScrollRect::MeasureMaxCount() {
  // Has to precede Grid(), which is null until the spacing has been measured.
  const float spacing = ContentSpacing();
  if (Grid() || !motion.vertical || !content->GetComponent<VerticalLayoutGroup>()) {
    return ReelScrollRect::MeasureMaxCount();
  }
  // A cell of no size gives nothing to divide by.
  const float size = GetSize();
  // The size includes the gap. A height of 620 with gaps of 10 and a size of 100 gives 6.3 + 2, so
  // 8 cells: those that fit and two spare.
  return size > 0 ? Truncate(double{(GetRectTransform().GetRect().height + spacing) / size} + 2)
                  : -1;
}

}  // namespace gannet
