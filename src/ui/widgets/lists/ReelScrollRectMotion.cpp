// The part of ReelScrollRect that moves the content and tells where it is among the entries.
#include "ui/widgets/lists/ReelScrollRect.h"

#include "platform/ui/canvas/RectTransformUtility.h"

namespace gannet {
namespace {

// In content units; OnDragged reports the end only when the pull exceeds this.
constexpr float END_PULL_DISTANCE = 200;
// How far a cell has to reach into the view to count as in it.
constexpr float IN_VIEW = 0.5f;

}  // namespace

void ReelScrollRect::SnapToElement(int index) {
  const Settling settling(*this);
  const int cells = GetCount();
  const int lastPage = LastPageStart();
  const int line = index / cells;
  const int64_t linesAfter = (int64_t{totalCount} - 1) / cells - line;
  ClampUntilRest();
  RefillCells(CountPerPage() > 0 && linesAfter < CountPerPage() ? lastPage : line * cells);
  UpdateBounds();
}

void ReelScrollRect::SnapToEnd() {
  const Settling settling(*this);
  ClampUntilRest();
  // The run is set by hand because the refresh starts from itemTypeStart instead of taking an
  // index.
  itemTypeStart = LastPageStart();
  itemTypeEnd = totalCount;
  RefreshCellsWithoutSnap();
  UpdateBounds();
  AnchorToEnd();
}

int ReelScrollRect::FirstEntryInView() const {
  const RectTransform& view = ViewRect();
  const Rect shown = view.GetRect();
  for (int place = 0; place < ShownCount(); ++place) {
    const RectTransform* cell = RectTransform::Of(&content->GetChild(place));
    if (!cell) {
      continue;
    }
    const Rect own = cell->GetRect();
    const Bounds box = Bounds{Vector3(own.Center(), 0), Vector3(own.Size(), 0)}.Transformed(
        RectTransformUtility::MatrixBetween(*cell, view));
    // Y grows upwards, so a cell is in a vertical view once its lower edge is below the view's
    // top. The children are in data order, so the first match is the earliest entry.
    if (mAxis == 1 ? box.Min().y < shown.YMax() - IN_VIEW : box.Max().x > shown.x + IN_VIEW) {
      return WrapAdd(itemTypeStart, place);
    }
  }
  return itemTypeStart;
}

bool ReelScrollRect::IsScrollToEndOrTop(const PointerEventData& event, bool isToTop) {
  const Settling settling(*this);
  if (!CanScroll()) {
    return true;
  }
  // While entries remain on that side the edge cannot have been reached, and the layout work below
  // is saved.
  if (isToTop ? itemTypeStart > 0 : itemTypeEnd < totalCount) {
    return false;
  }
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  // A step that leaves an offset to correct would carry the content past its edge.
  return CalculateOffset(motion.WheelMove(event.scrollDelta)) != Vector2(0);
}

float ReelScrollRect::GetNormalizedAxis(int axis) {
  const Settling settling(*this);
  UpdateBounds();
  if (!HasPosition()) {
    return 0.5f;
  }
  const Extent extent = MeasureExtent(axis);
  if (extent.hidden > 0) {
    return static_cast<float>(extent.passed / extent.hidden);
  }
  // When everything fits there is nothing to divide by, so the answer is one end or the other.
  return extent.passed > 0 ? 1 : 0;
}

void ReelScrollRect::SetNormalizedAxis(int axis, float value) {
  const Settling settling(*this);
  if (!HasPosition()) {
    return;
  }
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  Extent extent = MeasureExtent(axis);
  const double target = value * extent.hidden;
  // Recycling gains one row at a time, and the edge would pull the content back long before that
  // had caught up. So a far jump starts a new run at its target.
  if (axis == mAxis && HasPosition() && extent.entry > 0 &&
      std::abs(target - extent.passed) > ViewBounds().size[axis]) {
    // With 100 entries of 50 and a view of 400, 4600 is hidden; a value of 0.5 aims at 2300, which
    // is entry 46. In rows of 4 the run starts at 44, since it has to begin with a whole row.
    const int first = Clamp(Truncate(target / extent.entry), 0, totalCount - 1);
    if (!ShowRunFrom(first - first % GetCount())) {
      return;
    }
    UpdateBounds(false);
    // The new run has another start and other bounds, so the distance still to go is measured
    // afresh.
    extent = MeasureExtent(axis);
  }
  const double distance = value * extent.hidden - extent.passed;
  // Moving on through the entries takes the content up but to the left, hence the opposite signs.
  JumpBy(axis, static_cast<float>(axis == 1 ? distance : -distance));
}

void ReelScrollRect::OnBeginDrag(PointerEventData& event) {
  const Settling settling(*this);
  if (event.IsLeftButton() && CanScroll()) {
    // Arms the end event again, so that it is raised at most once in a drag.
    m_EndDrag_Trigger = false;
  }
  ScrollView::OnBeginDrag(event);
}

void ReelScrollRect::OnDrag(PointerEventData& event) {
  const Settling settling(*this);
  ScrollView::OnDrag(event);
}

void ReelScrollRect::OnEndDrag(PointerEventData& event) {
  const Settling settling(*this);
  ScrollView::OnEndDrag(event);
  if (!event.IsLeftButton()) {
    return;
  }
  m_EndDrag_Trigger = false;
  if (centerOnChild) {
    CenterNearestCell();
  }
}

void ReelScrollRect::OnScroll(PointerEventData& event) {
  const Settling settling(*this);
  silence = false;
  ScrollView::OnScroll(event);
}

Vector2 ReelScrollRect::Coast(Vector2 offset, float deltaTime) {
  // Rests comes first because it also ends a snap's clamping, which a centring list needs too.
  if (!Rests(offset) && !centerOnChild) {
    ScrollView::Coast(offset, deltaTime);
  }
  return offset;
}

void ReelScrollRect::OnDragged(Vector2 offset) {
  const bool pulled = std::min(offset.x, offset.y) < -END_PULL_DISTANCE;
  // The exchange stands last, so the trigger is used up only when the other conditions hold.
  if (pulled && totalCount > 0 && !HasEntriesAfterRun() &&
      !std::exchange(m_EndDrag_Trigger, true)) {
    onEndDrag(*this);
  }
}

float ReelScrollRect::ScrollbarSize(int axis, float offset) const {
  if (totalCount <= 0 || ContentBounds().size[axis] <= 0) {
    return 1;
  }
  const double shown = double(itemTypeEnd) - itemTypeStart;
  // The base size covers only the shown run, so it is scaled by the run's share: 10 of 100 entries
  // leave a tenth.
  return ScrollView::ScrollbarSize(axis, offset) * static_cast<float>(shown / totalCount);
}

void ReelScrollRect::LateUpdate() {
  const Settling settling(*this);
  if (!silence) {
    ScrollView::LateUpdate();
  }
}

bool ReelScrollRect::Rests(Vector2 offset) {
  const bool rests = IsDragging() || (Approximately(offset, Vector2(0)) &&
                                      Approximately(motion.velocity, Vector2(0)));
  // Elasticity returns only if a snap took it away; a movement type set by others is left alone.
  if (rests && std::exchange(m_ElasticSnapping, false)) {
    motion.movementType = MovementType::Elastic;
  }
  return rests;
}

// In rows or columns, not in cells.
int ReelScrollRect::CountPerPage() {
  const Vector2 view = ViewRect().GetRect().Size();
  const float room = motion.horizontal ? view.x : motion.vertical ? view.y : 0;
  // A partly visible row counts as well: a room of 450 and rows of 100 give 5. Without a cell to
  // measure the result is 0.
  return std::max(CeilToInt(DivideOrZero(room, GetSize())), 0);
}

int ReelScrollRect::LastPageStart() {
  const int cells = GetCount();
  const int64_t lastLine = (int64_t{totalCount} - 1) / cells;
  return static_cast<int>(std::max<int64_t>(lastLine - std::max(CountPerPage(), 1) + 1, 0) * cells);
}

void ReelScrollRect::ClampUntilRest() {
  // Only an elastic list is switched and flagged, since Rests always restores to elastic.
  if (motion.movementType == MovementType::Elastic) {
    motion.movementType = MovementType::Clamped;
    m_ElasticSnapping = true;
  }
}

void ReelScrollRect::CenterNearestCell() {
  const int axis = motion.horizontal ? 0 : 1;
  const auto offsetOf = [&](const ReelScrollCell& cell) {
    return cell.GetTransform().GetPosition()[axis] - GetTransform().GetPosition()[axis];
  };
  size_t place = 0;
  std::optional<float> shortest;
  for (size_t i = 0; i < mCellPool.size(); ++i) {
    const ReelScrollCell* cell = mCellPool[i];
    if (cell && cell->GetGameObject().IsActiveSelf() &&
        (!shortest || std::abs(offsetOf(*cell)) < *shortest)) {
      shortest = std::abs(offsetOf(*cell));
      place = i;
    }
  }
  const Ref<ReelScrollCell> nearest = mCellPool.empty() ? nullptr : mCellPool[place];
  if (!nearest || !content) {
    return;
  }
  Vector3 offset(0);
  offset[axis] = offsetOf(*nearest);
  // Copied before the content moves, so that the event names the entry that was chosen even if the
  // cell is given another.
  const int dataIndex = nearest->dataIndex;
  // The distance is measured in world space and has to be converted to the content's own units, or
  // a scaled canvas would miss the centre.
  SetContentAnchoredPosition(ContentPosition() - Vector2(content->InverseTransformVector(offset)));
  onCenterChildFocus(*this, static_cast<int>(place), dataIndex);
}

ReelScrollRect::Extent ReelScrollRect::MeasureExtent(int axis) const {
  if (!HasPosition()) {
    return {};
  }
  const Bounds& view = ViewBounds();
  const Bounds& box = ContentBounds();
  const double entry = box.size[axis] / (double(itemTypeEnd) - itemTypeStart);
  const double withinRun = axis == 1 ? box.Max().y - view.Max().y : view.Min().x - box.Min().x;
  // A run of 10 from entry 20 in a box of 500 gives 50 an entry; with 30 of the box before the
  // view, 20 * 50 + 30 = 1030 has passed. In a grid the entries of a row share its height.
  return {entry, entry * totalCount - view.size[axis], entry * itemTypeStart + withinRun};
}

}  // namespace gannet
