/*
 * Turns pointer positions and arrow keys into shares of a track, and leaves it to the derived
 * class to make a value of them. A press sets the grip, which later drags subtract, so that a
 * handle held off its middle doesn't jump. The direction is handled here, in Span, ShareUnder and
 * OnKey, so derived classes work with shares that grow along it.
 */
#include "platform/ui/controls/TrackControl.h"

#include "platform/ui/canvas/RectTransformUtility.h"

namespace gannet {

void TrackControl::SetDirection(TrackDirection direction) {
  mDirection = direction;
  PlaceParts();
}

void TrackControl::SetHandleRect(RectTransform* handle) {
  mHandleRect = handle;
  PlaceParts();
}

// A press on the handle takes hold of it; one beside it brings the handle there.
void TrackControl::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  const std::optional<float> share = Accepts(event) ? ShareUnder(event) : std::nullopt;
  if (!share) {
    return;
  }
  if (mHandleRect && RectTransformUtility::RectangleContainsScreenPoint(
                         *mHandleRect, event.position, event.PressEventCamera())) {
    // A press at 0.55 on a handle whose middle is at 0.5 gives a grip of 0.05; dragging on to 0.75
    // then asks for 0.7.
    mGrip = *share - HandleShare();
  } else {
    mGrip = 0;
    MoveHandleTo(*share);
  }
}

void TrackControl::OnInitializePotentialDrag(PointerEventData& event) {
  // The handle is to follow from the first movement, without a distance to overcome.
  event.useDragThreshold = false;
}

void TrackControl::OnDrag(PointerEventData& event) {
  if (const std::optional<float> share = Accepts(event) ? ShareUnder(event) : std::nullopt) {
    MoveHandleTo(*share - mGrip);
  }
}

void TrackControl::OnKey(KeyEventData& event) {
  const bool forward = event.key == (Axis() == 0 ? "Right" : "Up");
  const bool backward = event.key == (Axis() == 0 ? "Left" : "Down");
  if ((forward || backward) && IsUsable()) {
    // A reversed direction turns the step round: Right on a RightToLeft control gives -1.
    Step(forward != IsReversed() ? 1 : -1);
  }
}

Ref<RectTransform> TrackControl::Track() const {
  return mHandleRect ? mHandleRect->GetParent().As<RectTransform>() : nullptr;
}

void TrackControl::OnEnable() {
  Selectable::OnEnable();
  PlaceParts();
}

void TrackControl::Span(RectTransform* part, float from, float to) const {
  if (part == nullptr) {
    return;
  }
  Vector2 min{0, 0};
  Vector2 max{1, 1};
  // Reversing mirrors the stretch and swaps its ends, so the minimum stays below the maximum: 0.2
  // to 0.5 becomes 0.5 to 0.8.
  min[Axis()] = IsReversed() ? 1 - to : from;
  max[Axis()] = IsReversed() ? 1 - from : to;
  part->SetAnchors(min, max);
}

int TrackControl::Axis() const {
  // The truth value serves as an index into vectors: 0 for horizontal, 1 for vertical.
  return mDirection == TrackDirection::BottomToTop || mDirection == TrackDirection::TopToBottom;
}

bool TrackControl::IsReversed() const {
  return mDirection == TrackDirection::RightToLeft || mDirection == TrackDirection::TopToBottom;
}

std::optional<float> TrackControl::ShareUnder(const PointerEventData& event) const {
  const Ref<RectTransform> track = Track();
  const std::optional<Vector2> point = track ? event.LocalPosition(*track) : std::nullopt;
  if (!point) {
    return std::nullopt;
  }
  const Rect rect = track->GetRect();
  // The share isn't limited here, so a pointer outside the track gives less than 0 or more than 1.
  // DivideOrZero covers a track without length.
  const float share = DivideOrZero((*point - rect.Min())[Axis()], rect.Size()[Axis()]);
  return IsReversed() ? 1 - share : share;
}

}  // namespace gannet
