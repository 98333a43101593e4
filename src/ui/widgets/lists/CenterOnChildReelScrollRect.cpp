/*
 * Runs a scrolling list as a carousel that brings one cell to rest on a centre line. FindTarget
 * picks the cell, either the nearest to the line or one that was tapped, and on the way scales the
 * cells and reports the central one. RestOffset turns the target into a distance, and Coast moves
 * the content: it slides freely until it is slow or past an end, then a spring pulls it in. A
 * pinch or the wheel changes the spacing between cells.
 */
#include "ui/widgets/lists/CenterOnChildReelScrollRect.h"

#include "platform/host/Input.h"
#include "platform/host/Screen.h"
#include "platform/scene/Layers.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace gannet {
namespace {

constexpr float LONGEST_TAP = 0.3f;
// Below this speed a coasting axis is handed over to the spring.
constexpr float SLOWEST_SLIDE = 100;
constexpr float END_MARGIN = 10;
constexpr float ZOOM_RATE = 10;
constexpr float ZOOM_PER_WHEEL_STEP = 3;

// This close and this slow counts as arrived, and stops. Rounding in the transforms leaves a cell
// a little off the line, where the spring's steps are too small to move the content: without the
// distance the spring never came to rest, and with it alone it hunted about the line for ever.
constexpr float ARRIVAL_DISTANCE = 0.01f;
constexpr float ARRIVAL_SPEED = 1;

}  // namespace

void CenterOnChildReelScrollRect::RefreshCells() {
  const Settling settling(*this);
  ReelScrollRect::RefreshCells();
  // A refresh can put other data behind the same index, so the remembered index is dropped and the
  // cell is reported again.
  ReportAnew(FindTarget());
}

void CenterOnChildReelScrollRect::SetSelectIndex(int index) {
  const Settling settling(*this);
  // An inactive list only notes the index; LateUpdate applies it later.
  if (!IsActiveAndEnabled()) {
    InitSelectIndex(index);
    return;
  }
  // A tapped cell would otherwise stay the target and pull the content away from the selection.
  m_clickTrans = nullptr;
  mPrevCenterIndex.reset();
  // A count that is not positive sets no upper limit.
  int place = Clamp(index, 0, totalCount > 0 ? totalCount - 1 : INT32_MAX);
  RefillCells(0);
  // With 50 items and 8 shown, index 3 is child 3 of the first fill. Index 20 is not among them,
  // so the cells are filled again from 20 and the wanted cell is child 0.
  if (place >= ShownCount() && ShownCount() > 0) {
    RefillCells(std::exchange(place, 0));
  }
  if (place >= ShownCount()) {
    return;
  }
  const Ref<Transform> cell = &content->GetChild(place);
  SetContentAnchoredPosition(ContentPosition() + OffsetToCenter(cell));
  // With no index remembered, the next Report raises the event for the central cell even if it is
  // this one.
  mPrevCenterIndex.reset();
  if (const Ref<ReelScrollCell> record = cell ? cell->GetComponent<ReelScrollCell>() : nullptr) {
    RaiseCellEvent(*record, 1);
  }
}

void CenterOnChildReelScrollRect::InitSelectIndex(int index) {
  initCenterIndex = index;
  needInit = true;
}

// The upper limit first, so that a range given the wrong way round gives its lower limit. No gap is
// not a number, which would leave the layout placing nothing.
void CenterOnChildReelScrollRect::SetZoomContentSpacing(float spacing) {
  m_ZoomContentSpacing =
      std::isnan(spacing) ? scrollSpacingRange.x
                          : std::max(std::min(spacing, scrollSpacingRange.y), scrollSpacingRange.x);
  if (zoomSupport && m_HorizontalOrVerticalLayoutGroup) {
    m_HorizontalOrVerticalLayoutGroup->SetSpacing(m_ZoomContentSpacing);
  }
}

void CenterOnChildReelScrollRect::OnBeginDrag(PointerEventData& event) {
  ReelScrollRect::OnBeginDrag(event);
  // A new drag frees the content from the spring, so that it can coast again after release.
  m_stopSlide = false;
}

void CenterOnChildReelScrollRect::OnDrag(PointerEventData& event) {
  const Settling settling(*this);
  if (Input::TouchCount() <= 1) {
    // A press that turns into a drag no longer counts as a tap on release. With two fingers down
    // the gesture is left to the zoom.
    m_pointDownSec.reset();
    ReelScrollRect::OnDrag(event);
  }
}

void CenterOnChildReelScrollRect::OnEndDrag(PointerEventData& event) {
  const Settling settling(*this);
  ReelScrollRect::OnEndDrag(event);
  // In this mode FindTarget doesn't report, so cells passed during the drag raise no event.
  if (changeOnDragEnd) {
    Report(FindTarget());
  }
}

void CenterOnChildReelScrollRect::OnPointerDown(PointerEventData& /*event*/) {
  m_pointDownSec = Time::Now();
}

void CenterOnChildReelScrollRect::OnPointerUp(PointerEventData& event) {
  const std::optional<Vector2> point = event.LocalPosition(ViewRect());
  if (point && m_pointDownSec && Time::Now() - *m_pointDownSec <= LONGEST_TAP) {
    m_clickTrans = CellNearest(*point);
  }
}

float CenterOnChildReelScrollRect::GetSize(const RectTransform& item) {
  ContentSpacing();
  const float width = Grid() ? Grid()->GetCellSize().x : LayoutUtility::GetPreferredWidth(item);
  // Cell plus spacing is the step between cells, kept for SlideAxis.
  return m_elementSize = GetZoomContentSpacing() + width;
}

bool CenterOnChildReelScrollRect::UpdateItems(const Bounds& view, const Bounds& contentBox) {
  // Remembered so that LateUpdate holds back a waiting selection while the cells are still
  // changing.
  return saveChange = ReelScrollRect::UpdateItems(view, contentBox);
}

// The content may be dragged until one of its ends reaches the centre line.
Vector2 CenterOnChildReelScrollRect::DragOffset(Vector2 delta) const {
  const Bounds line{ViewBounds().center - centerPosOff, Vector3(0)};
  return motion.EdgeOffset(line, ContentBounds(), delta);
}

Vector2 CenterOnChildReelScrollRect::RestOffset() {
  const Vector2 offset = OffsetToCenter(FindTarget());
  // An exact zero lets Coast recognise arrival and stop.
  return Magnitude(offset) < ARRIVAL_DISTANCE ? Vector2(0) : offset;
}

Vector2 CenterOnChildReelScrollRect::Coast(Vector2 offset, float deltaTime) {
  if (zoomSupport && CanScroll()) {
    Zoom(deltaTime);
  }
  if (offset == Vector2(0) && Magnitude(motion.velocity) < ARRIVAL_SPEED) {
    StopMovement();
  }
  if (Rests(offset)) {
    return offset;
  }
  Vector2 position = ContentPosition();
  for (int axis = 0; axis < 2; ++axis) {
    position[axis] = SlideAxis(axis, position[axis], offset[axis], deltaTime);
  }
  // A speed that is not finite would spoil the content's position, so the new position is dropped.
  if (!IsFinite(motion.velocity)) {
    StopMovement();
  } else if (m_stopSlide || !Approximately(motion.velocity, Vector2(0))) {
    if (motion.movementType == MovementType::Clamped) {
      offset = CalculateOffset(position - ContentPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  return offset;
}

void CenterOnChildReelScrollRect::Awake() {
  ContentSpacing();
  // Settled before SetZoomContentSpacing, which writes to the layout only when zoom is supported.
  zoomSupport &= !Grid();
  m_uiMask = Layers::NameToLayer("UI");
  m_HorizontalOrVerticalLayoutGroup =
      content ? content->GetComponent<HorizontalOrVerticalLayoutGroup>() : nullptr;
  if (m_HorizontalOrVerticalLayoutGroup && !Grid()) {
    SetZoomContentSpacing(m_HorizontalOrVerticalLayoutGroup->GetSpacing());
    // The zoom target starts at the current spacing, so nothing moves before the first zoom.
    m_ZoomV = GetZoomContentSpacing();
  }
}

void CenterOnChildReelScrollRect::LateUpdate() {
  const Settling settling(*this);
  ScrollView::LateUpdate();
  // The exchange is reached only when content is there and the cells are stable, so the request
  // survives until then. It is cleared before the call, which may set it again.
  if (content && !saveChange && std::exchange(needInit, false)) {
    SetSelectIndex(initCenterIndex);
  }
}

Vector2 CenterOnChildReelScrollRect::OffsetToCenter(const Transform* cell) const {
  if (!content) {
    return {0, 0};
  }
  // The line lies at -centerPosOff. With the content at -250, a cell at 300 and centerPosOff 20,
  // place is 50 and the offset is -70, which brings the cell to -20. Without a cell the content's
  // own origin is measured.
  const Vector3 place =
      content->GetLocalPosition() + (cell ? cell->GetLocalPosition() : Vector3(0));
  return {motion.horizontal ? -(place.x + centerPosOff) : 0,
          motion.vertical ? -(place.y + centerPosOff) : 0};
}

// Only axes that can move are measured, so a tap beside a cell of a horizontal list still finds
// it. Of two equally near cells the first wins; with no cells or no moving axis the result is
// null.
Ref<Transform> CenterOnChildReelScrollRect::CellNearest(Vector2 point) const {
  Transform* nearest = nullptr;
  float shortest = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 2 && content; ++axis) {
    for (Transform* cell : content->Children()) {
      const float place = content->GetLocalPosition()[axis] + cell->GetLocalPosition()[axis];
      if (motion.Moves(axis) && std::abs(place - point[axis]) < shortest) {
        shortest = std::abs(place - point[axis]);
        nearest = cell;
      }
    }
  }
  return nearest;
}

Ref<Transform> CenterOnChildReelScrollRect::FindTarget() {
  ScaleCells();
  const Ref<Transform> nearest = CellNearest(Vector2(-centerPosOff));
  if (!changeOnDragEnd) {
    Report(nearest);
  }
  // The tapped cell stays the target until it is the nearest one or has left the content.
  if (m_clickTrans && m_clickTrans != nearest && m_clickTrans->GetParent() == content.Get()) {
    return m_clickTrans;
  }
  m_clickTrans = nullptr;
  return nearest;
}

void CenterOnChildReelScrollRect::ScaleCells() {
  if (!content || !(motion.horizontal || motion.vertical)) {
    return;
  }
  for (Transform* cell : content->Children()) {
    const float distance = std::abs(OffsetToCenter(cell)[motion.vertical ? 1 : 0]);
    // Full effect up to scaleBound.x, none of it changing beyond scaleBound.y. With bounds 100 and
    // 300 and values 1 and 0.6, a distance of 200 blends to 0.5 and a scale of 0.8.
    const float blend = distance < scaleBound.x ? 0
                        : distance > scaleBound.y
                            ? 1
                            : InverseLerp(scaleBound.x, scaleBound.y, distance);
    cell->SetLocalScale(Vector3(Lerp(scaleValue.x, scaleValue.y, blend)));
  }
}

void CenterOnChildReelScrollRect::Report(const Transform* cell) {
  const Ref<ReelScrollCell> record = cell ? cell->GetComponent<ReelScrollCell>() : nullptr;
  if (record && onScrollCellIndexChange && mPrevCenterIndex != record->dataIndex) {
    // Stored before the event, so that a handler that leads back here doesn't raise it twice.
    // Without a listener nothing is stored, and one set later still hears of the current cell.
    mPrevCenterIndex = record->dataIndex;
    RaiseCellEvent(*record, 1);
  }
}

void CenterOnChildReelScrollRect::ReportAnew(const Transform* cell) {
  mPrevCenterIndex.reset();
  Report(cell);
}

float CenterOnChildReelScrollRect::SlideAxis(int axis, float position, float offset,
                                             float deltaTime) {
  float& speed = motion.velocity[axis];
  // The nearest cell is normally at most half a step away. With a step of 200 an offset over 110
  // means that the content is past an end or that a farther cell was tapped, and the spring takes
  // over at once.
  const bool isPastEnd = std::abs(offset) > m_elementSize / 2 + END_MARGIN;
  // Without inertia nothing coasts, so the spring pulls at once: were the pull switched off there,
  // a released carousel would rest off its centre line.
  m_stopSlide |= isPastEnd || (!motion.inertia && motion.Moves(axis));
  if (motion.movementType == MovementType::Elastic && offset != 0 && m_stopSlide) {
    return SmoothDamp(position, position + offset, speed, motion.elasticity, deltaTime);
  }
  // The power makes the slowdown independent of the frame rate: at a rate of 0.25, half a second
  // turns a speed of 400 into 200, in however many frames.
  speed = motion.inertia ? speed * std::pow(motion.decelerationRate, deltaTime) : 0;
  // Once set, this holds until the next drag begins, so the spring isn't interrupted when its own
  // speed rises.
  m_stopSlide |= std::abs(speed) < SLOWEST_SLIDE && motion.Moves(axis);
  return position + speed * deltaTime;
}

void CenterOnChildReelScrollRect::Zoom(float deltaTime) {
  if (const float amount = ZoomAmount(); amount != 0) {
    // Counted from the present spacing, not from the previous target.
    m_ZoomV = m_ZoomContentSpacing + amount;
  }
  // Covers a share of the way at each call: with a deltaTime of 0.02 the share is 0.2, so a
  // spacing of 10 with a target of 20 becomes 12.
  SetZoomContentSpacing(Lerp(m_ZoomContentSpacing, m_ZoomV, deltaTime * ZOOM_RATE));
}

float CenterOnChildReelScrollRect::ZoomAmount() {
  const std::span<const Touch> touches = Input::Touches();
  if (touches.size() != 2) {
    const float wheel = Input::MouseScrollDelta().y;
    return wheel != 0 && EventSystem::AnyPointerOnLayer(m_uiMask) ? wheel * ZOOM_PER_WHEEL_STEP : 0;
  }
  const auto either = [&](TouchPhase phase) {
    return touches[0].phase == phase || touches[1].phase == phase;
  };
  const float distance = Distance(touches[0].position, touches[1].position);
  if (either(TouchPhase::Began)) {
    // The first frame only records the distance. Whether the pinch counts is decided here, so the
    // fingers may leave the UI afterwards.
    m_lastMultiTouchDis = distance;
    m_zoomValid = EventSystem::AnyPointerOnLayer(m_uiMask);
  } else if (m_zoomValid && either(TouchPhase::Moved)) {
    const float spread = distance - std::exchange(m_lastMultiTouchDis, distance);
    // Measured against the screen width: fingers that spread from 300 to 408 on a width of 1080
    // give 0.1 times m_touchScale.
    return DivideOrZero(spread, Screen::Size().x) * m_touchScale;
  }
  return 0;
}

}  // namespace gannet
