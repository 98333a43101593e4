// The part of ReelScrollRect that moves cells between the pool and the content.
#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "ui/widgets/lists/ReelScrollRect.h"

namespace gannet {
namespace {

constexpr float THRESHOLD_GROWTH = 1.1f;
constexpr float RESTING_SQUARED_SPEED = 0.001f;
constexpr float MARGIN = 1;

}  // namespace

bool ReelScrollRect::UpdateItems(const Bounds& view, const Bounds& contentBox) {
  if (mIsMovingCells) {
    return false;
  }
  const Settling settling(*this);
  const ScopedValue moving(mIsMovingCells, true);
  const unsigned run = mRun;
  const float low = view.Min()[mAxis] - contentBox.Min()[mAxis];
  const float high = contentBox.Max()[mAxis] - view.Max()[mAxis];
  const bool endChanged = UpdateSide(Side::End, mAxis == 1 ? low : high);
  if (run != mRun) {
    return true;
  }
  return UpdateSide(Side::Start, mAxis == 1 ? high : low) || endChanged || run != mRun;
}

ReelScrollRect::Settling::Settling(ReelScrollRect& list)
    : mList(list), mErrorsPassing(std::uncaught_exceptions()) {
  ++list.mOperations;
}

ReelScrollRect::Settling::~Settling() noexcept(false) {
  if (--mList.mOperations > 0) {
    return;
  }
  if (const std::exception_ptr error = std::exchange(mList.mListenerError, nullptr);
      error && std::uncaught_exceptions() == mErrorsPassing) {
    std::rethrow_exception(error);
  }
}

// The first error waits for the end of the operation; any later one is only logged.
void ReelScrollRect::RaiseCellEvent(ReelScrollCell& cell, int p) {
  const Settling settling(*this);
  try {
    onScrollCellIndexChange(*this, &cell, p);
  } catch (const std::exception& error) {
    if (mListenerError) {
      Console::LogException(error);
    } else {
      mListenerError = std::current_exception();
    }
  }
}

bool ReelScrollRect::IsMoving() const {
  return IsDragging() || SqrMagnitude(motion.velocity) > RESTING_SQUARED_SPEED;
}

bool ReelScrollRect::ShowRunFrom(int start, bool mayBeEndless) {
  const Settling settling(*this);
  const ScopedValue moving(mIsMovingCells, true);
  const unsigned run = ++mRun;
  itemTypeStart = itemTypeEnd = start;
  if (!RenumberCells(mayBeEndless)) {
    return false;
  }
  // The counts are measured only once, so not for an empty list that may not be laid out yet: from
  // a zero size every later refill would show two entries, and fill the view over many frames.
  const int wanted = HasEntriesAfterRun() ? ContentMaxCount() : 0;
  for (int rows = wanted - ShownCount(); rows > 0 && run == mRun; --rows) {
    const int shown = ShownCount();
    AddRowAtEnd();
    if (ShownCount() <= shown) {
      break;
    }
  }
  // Laid out at once: a snap's bounds update and a carousel's selection measure the new cells.
  LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  return run == mRun && content;
}

bool ReelScrollRect::RenumberCells(bool mayBeEndless) {
  const unsigned run = mRun;
  if (const Ref<Transform> hidden = std::exchange(mCellInTransit, nullptr);
      hidden && hidden->GetParent() == content.Get()) {
    hidden->GetGameObject().SetActive(true);
  }
  int place = 0;
  for (int left = ShownCount(); left > 0 && place < ShownCount() && run == mRun; --left) {
    Transform& cell = content->GetChild(place);
    if ((mayBeEndless && IsEndless()) || itemTypeEnd < totalCount) {
      ++place;
      Assign(cell, std::exchange(itemTypeEnd, WrapAdd(itemTypeEnd, 1)));
    } else {
      ReturnCell(cell);
    }
  }
  return run == mRun;
}

// A new cell is filled before it is shown, and measured after.
bool ReelScrollRect::MoveCell(Side side, bool adding, float& size) {
  const Transform* from = adding ? poolNode.Get() : content.Get();
  if (!content || !poolNode || from->GetChildCount() == 0) {
    return false;
  }
  const unsigned run = mRun;
  const bool takesLast = !adding && side == Side::End;
  const Ref<RectTransform> cell =
      RectTransform::Of(&from->GetChild(takesLast ? from->GetChildCount() - 1 : 0));
  if (!cell) {
    return false;
  }
  int& edge = side == Side::Start ? itemTypeStart : itemTypeEnd;
  edge = WrapAdd(edge, adding == (side == Side::End) ? 1 : -1);
  if (!adding) {
    size = std::max(size, GetSize(*cell));
    ReturnCell(*cell);
    return run == mRun;
  }
  cell->SetParent(content, false);
  if (side == Side::Start) {
    cell->SetAsFirstSibling();
  }
  mCellInTransit = cell;
  Assign(*cell, side == Side::Start ? edge : WrapSubtract(edge, 1));
  if (run == mRun && cell) {
    mCellInTransit = nullptr;
    cell->GetGameObject().SetActive(true);
  }
  if (cell) {
    size = std::max(size, GetSize(*cell));
  }
  return run == mRun;
}

void ReelScrollRect::Assign(Transform& cell, int dataIndex) {
  if (const Ref<ReelScrollCell> record = cell.GetComponent<ReelScrollCell>()) {
    record->dataIndex = dataIndex;
    RaiseCellEvent(*record, 0);
  }
}

// It keeps its local placement: keeping the world's would let a pool node of another scale than the
// content change the cell's scale for good.
void ReelScrollRect::ReturnCell(Transform& cell) {
  const unsigned run = mRun;
  mCellInTransit = &cell;
  cell.GetGameObject().SetActive(false);
  if (run == mRun && mCellInTransit && poolNode) {
    std::exchange(mCellInTransit, nullptr)->SetParent(poolNode, false);
  }
}

float ReelScrollRect::AddRowAtStart() {
  const int cells = GetCount();
  return IsEndless() || itemTypeStart >= cells ? MoveRow(Side::Start, true, cells) : 0;
}

float ReelScrollRect::AddRowAtEnd() {
  const int cells = GetCount();
  return HasEntriesAfterRun() ? MoveRow(Side::End, true, cells - ShownCount() % cells) : 0;
}

// While the content moves with one end of the data shown, the rows at the other end stay, since a
// spring is about to bring them back.
float ReelScrollRect::RemoveRowAtStart() {
  return IsMoving() && !HasEntriesAfterRun() ? 0 : MoveRow(Side::Start, false, GetCount());
}

float ReelScrollRect::RemoveRowAtEnd() {
  const int cells = GetCount();
  return IsMoving() && !IsEndless() && itemTypeStart < cells ? 0 : MoveRow(Side::End, false, cells);
}

// The content moves by the row's size when its anchored side has changed, so the others stay put.
float ReelScrollRect::MoveRow(Side side, bool adding, int cells) {
  if (adding && (!poolNode || poolNode->GetChildCount() < cells)) {
    return 0;
  }
  const unsigned run = mRun;
  float size = 0;
  for (int moved = 0; moved < cells && MoveCell(side, adding, size); ++moved) {
    // Rows count from the run's first cell, which a refill may have put at any data index. Rows
    // counted by data index would leave a part row at the end, with holes that can be in view.
    if (side == Side::End && (adding ? !HasEntriesAfterRun() : ShownCount() % cells == 0)) {
      break;
    }
  }
  if (run == mRun && reverseDirection == (side == Side::End)) {
    ShiftContent(GetVector(adding == (side == Side::Start) ? size : -size));
  }
  return size;
}

// `overhang` is how far the content reaches past the view on that side.
bool ReelScrollRect::UpdateSide(Side side, float overhang) {
  // A vertical list adds a row a little before its content stops covering the view, so that one is
  // ready above a refill whose content is flush with the view's top. A horizontal one waits until
  // the content falls short of the view, except while clamped: a clamp stops the content flush with
  // the view's edge, where nothing would be added, and the list could not be scrolled on.
  const float margin = mAxis == 1 || motion.movementType == MovementType::Clamped ? MARGIN : 0;
  if (overhang < margin) {
    const float size = side == Side::Start ? AddRowAtStart() : AddRowAtEnd();
    // The hysteresis covers the margin too: a row added within it would otherwise reach past the
    // threshold at once, be removed, and be added again, in every frame while the list rests.
    if (size + margin > threshold) {
      threshold = std::max(size * THRESHOLD_GROWTH, size + margin);
    }
    return size > 0;
  }
  return overhang > threshold && (side == Side::Start ? RemoveRowAtStart() : RemoveRowAtEnd()) > 0;
}

}  // namespace gannet
