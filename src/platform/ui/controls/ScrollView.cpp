/*
 * Places the content in answer to drags, the wheel, the scroll bars and callers. Input handlers
 * move it at once; LateUpdate then measures both boxes, lets the content spring back or coast, and
 * compares the placement with the remembered one to update the bars and send the notice. Offsets
 * come from the stored boxes, so UpdateBounds has to run before they are calculated.
 * EnsureLayoutHasRebuilt does the first layout after enabling, before positions are derived from
 * sizes.
 */
#include "platform/ui/controls/ScrollView.h"

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace gannet {
namespace {

constexpr float SMALLEST_JUMP = 0.01f;

Bounds BoundsOf(const Rect& rect) {
  return {Vector3(rect.Center(), 0), Vector3(rect.Size(), 0)};
}

}  // namespace

void ScrollView::SetViewport(RectTransform* viewport) {
  mViewport = viewport;
  SetLayoutDirty();
}

RectTransform& ScrollView::ViewRect() const {
  return mViewport ? *mViewport : GetRectTransform();
}

float ScrollView::GetNormalizedAxis(int axis) {
  UpdateBounds();
  // With a view from 0 to 100 and content from -50 to 250, 50 of the 200 hidden units are passed,
  // which gives 0.25.
  const float passed = mViewBounds.Min()[axis] - mContentBounds.Min()[axis];
  if (!NeedsScrolling(axis)) {
    // Content that fits has nothing hidden to divide by, so the answer is one end or the other.
    return content && passed > SMALLEST_JUMP ? 1 : 0;
  }
  return passed / (mContentBounds.size[axis] - mViewBounds.size[axis]);
}

void ScrollView::SetNormalizedAxis(int axis, float value) {
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float hidden = mContentBounds.size[axis] - mViewBounds.size[axis];
  // The reverse of GetNormalizedAxis: it solves for the move that makes the passed part equal
  // `value * hidden`. The value is not clamped, so one outside 0 to 1 leads past an edge.
  JumpBy(axis, mViewBounds.Min()[axis] - value * hidden - mContentBounds.Min()[axis]);
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  SetNormalizedAxis(0, position.x);
  SetNormalizedAxis(1, position.y);
}

bool ScrollView::CanScroll() const {
  return IsActiveAndEnabled() && content;
}

void ScrollView::SetContentAnchoredPosition(Vector2 position) {
  if (!content) {
    return;
  }
  const Vector2 current = content->GetAnchoredPosition();
  const Vector2 allowed{motion.horizontal ? position.x : current.x,
                        motion.vertical ? position.y : current.y};
  if (!Approximately(allowed, current)) {
    content->SetAnchoredPosition(allowed);
    UpdateBounds();
  }
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& event) {
  if (event.IsLeftButton()) {
    motion.velocity = {0, 0};
  }
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
  if (!event.IsLeftButton() || !CanScroll()) {
    return;
  }
  UpdateBounds();
  mStartCursor = event.LocalPosition(ViewRect()).value_or(Vector2(0));
  mStartPosition = ContentPosition();
  mDragging = true;
}

void ScrollView::OnDrag(PointerEventData& event) {
  const std::optional<Vector2> cursor = event.LocalPosition(ViewRect());
  if (!mDragging || !event.IsLeftButton() || !CanScroll() || !cursor) {
    return;
  }
  UpdateBounds();
  // Each step is measured from the start of the drag and not from the last step, so what the
  // rubber band holds back does not add up. Starting at 10 with the cursor moved from 40 to 70,
  // the wanted position is 40.
  const Vector2 position = mStartPosition + *cursor - mStartCursor;
  // The boxes were measured at the present position, so the offset is asked for the distance from
  // there.
  const Vector2 offset = DragOffset(position - ContentPosition());
  SetContentAnchoredPosition(motion.ResistDrag(position, offset, mViewBounds.size));
  OnDragged(offset);
}

void ScrollView::OnEndDrag(PointerEventData& event) {
  // Releasing another button leaves a drag of the left one running.
  mDragging &= !event.IsLeftButton();
}

void ScrollView::OnScroll(PointerEventData& event) {
  if (!CanScroll()) {
    return;
  }
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  MoveContentTo(ContentPosition() + motion.WheelMove(event.scrollDelta));
  UpdateBounds();
}

Vector2 ScrollView::Coast(Vector2 offset, float deltaTime) {
  const bool rests =
      Approximately(offset, Vector2(0)) && Approximately(motion.velocity, Vector2(0));
  // While dragging, the cursor alone decides the position. Content at rest is not written to
  // again.
  if (!mDragging && !rests) {
    MoveContentTo(motion.Coast(ContentPosition(), offset, deltaTime));
  }
  return offset;
}

void ScrollView::OnEnable() {
  ListenToBar(0, true);
  ListenToBar(1, true);
  LayoutBehaviour::OnEnable();
}

void ScrollView::OnDisable() {
  ListenToBar(0, false);
  ListenToBar(1, false);
  mDragging = false;
  mHasRebuiltLayout = false;
  motion.velocity = {0, 0};
  LayoutBehaviour::OnDisable();
}

void ScrollView::LateUpdate() {
  if (!content) {
    return;
  }
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  UpdateScrollbarVisibility();
  const float deltaTime = Time::UnscaledDeltaTime();
  const Vector2 barOffset = Coast(RestOffset(), deltaTime);
  if (mDragging) {
    // This has to come before NotifyChange, which overwrites the previous position that the speed
    // is measured from.
    motion.TrackDrag(ContentPosition() - mPrevPosition, deltaTime);
  }
  NotifyChange(barOffset);
}

void ScrollView::UpdateBounds(bool updateItems) {
  mViewBounds = BoundsOf(ViewRect().GetRect());
  mContentBounds = MeasureContent();
  // As copies, since the override reaches scripts, which may have the bounds updated again.
  if (content && updateItems && UpdateItems(Bounds(mViewBounds), Bounds(mContentBounds))) {
    Canvas::ForceUpdateCanvases();
    mContentBounds = MeasureContent();
  }
  const Vector2 pivot = content ? content->GetPivot() : Vector2(0.5f);
  // From here on the content's box is at least as large as the view's on both axes, so the hidden
  // part is not negative.
  mContentBounds = ScrollMotion::FillView(mViewBounds, mContentBounds, pivot);
}

Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
  return motion.EdgeOffset(mViewBounds, mContentBounds, delta);
}

void ScrollView::EnsureLayoutHasRebuilt() {
  if (mHasRebuiltLayout || LayoutRebuilder::IsRebuilding()) {
    return;
  }
  // Set before the canvases are updated, so that a call from within that update returns at once.
  // On an inactive view it stays false, and the next call does the work again.
  mHasRebuiltLayout = IsActiveAndEnabled();
  Canvas::ForceUpdateCanvases();
  UpdateBounds(false);
  if (mHasRebuiltLayout) {
    UpdateScrollbars({0, 0});
    // Remembering the fresh layout keeps it from being reported as a change by itself.
    RememberPlacement();
  }
}

void ScrollView::ShiftContent(Vector2 delta) {
  if (content) {
    content->SetAnchoredPosition(ContentPosition() + delta);
    // Both reference positions move along, so the shift neither counts as finger speed nor is
    // undone by the next step of a drag.
    mPrevPosition += delta;
    mStartPosition += delta;
  }
}

void ScrollView::JumpBy(int axis, float distance) {
  if (content && std::abs(distance) > SMALLEST_JUMP) {
    Vector2 position = ContentPosition();
    position[axis] += distance;
    // Set directly, so the axis switches of the motion do not hold back a jump.
    content->SetAnchoredPosition(position);
    motion.velocity[axis] = 0;
    UpdateBounds();
  }
}

Vector2 ScrollView::ContentPosition() const {
  return content ? content->GetAnchoredPosition() : Vector2(0);
}

void ScrollView::MoveContentTo(Vector2 position) {
  if (motion.movementType == MovementType::Clamped) {
    // Corrected before the move, so clamped content does not pass the edge even for a moment: a
    // wheel step of 50 with 30 left ends on the edge.
    position += CalculateOffset(position - ContentPosition());
  }
  SetContentAnchoredPosition(position);
}

Bounds ScrollView::MeasureContent() const {
  return content ? BoundsOf(content->GetRect())
                       .Transformed(RectTransformUtility::MatrixBetween(*content, ViewRect()))
                 : Bounds();
}

void ScrollView::RememberPlacement() {
  mPrevViewBounds = mViewBounds;
  mPrevContentBounds = mContentBounds;
  mPrevPosition = ContentPosition();
}

// The placement is remembered first, so that a listener's own move is noticed in the next frame.
void ScrollView::NotifyChange(Vector2 offset) {
  if (mViewBounds != mPrevViewBounds || mContentBounds != mPrevContentBounds ||
      ContentPosition() != mPrevPosition) {
    UpdateScrollbars(offset);
    // Reading the position measures the boxes again, so it comes before they are remembered.
    const Vector2 position = GetNormalizedPosition();
    RememberPlacement();
    ReportChange(position);
  }
}

}  // namespace gannet
