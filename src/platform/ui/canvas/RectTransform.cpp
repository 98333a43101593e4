/*
 * Derives the local position and size of a rectangle from its anchors, pivot, anchored position
 * and size delta, measured against the parent's rectangle. Setters store their values and call
 * Refresh, which carries a changed rectangle down to the children. OnLocalPositionSet goes the
 * other way and recovers the anchored position from a local one. Results that are not finite are
 * not stored.
 */
#include "platform/ui/canvas/RectTransform.h"

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasBatches.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace gannet {

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (IsFinite(min) && IsFinite(max) && (min != mAnchorMin || max != mAnchorMax)) {
    mAnchorMin = min;
    mAnchorMax = max;
    Refresh(ParentRect());
  }
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (IsFinite(pivot) && pivot != mPivot) {
    mPivot = pivot;
    // Forced, since Refresh compares sizes and would not notice a new pivot.
    Refresh(ParentRect(), true);
  }
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  if (IsFinite(position)) {
    // Refresh takes z from the local position, so it is stored first.
    StoreLocalPosition({Vector2(GetLocalPosition()), position.z});
    SetAnchoredPosition(position);
  }
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // Offsets of 10 and -10 with a pivot of 0.5 give a position of 0 and a size delta of -20.
  Place(min + (max - min) * mPivot, max - min);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int index = axis == Axis::Horizontal ? 0 : 1;
  Vector2 delta = mSizeDelta;
  // The size is the anchor span plus the delta: for 150 on a span of 200 the delta is -50.
  delta[index] = size - AnchorSpan(ParentRect())[index];
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  // With inset 10, size 100 and pivot 0.5 this is 60 from the left edge, or -60 from the right
  // one.
  const float position = fromEnd ? -inset - size * (1 - mPivot[axis]) : inset + size * mPivot[axis];
  if (!std::isfinite(position)) {
    return;
  }
  mAnchorMin[axis] = mAnchorMax[axis] = fromEnd ? 1 : 0;
  mSizeDelta[axis] = size;
  mAnchoredPosition[axis] = position;
  Refresh(ParentRect());
}

RectTransform::Corners RectTransform::GetLocalCorners() const {
  const Rect rect = GetRect();
  return {Vector3(rect.x, rect.y, 0), Vector3(rect.x, rect.YMax(), 0),
          Vector3(rect.XMax(), rect.YMax(), 0), Vector3(rect.XMax(), rect.y, 0)};
}

RectTransform::Corners RectTransform::GetWorldCorners() const {
  Corners corners = GetLocalCorners();
  for (Vector3& corner : corners) {
    corner = TransformPoint(corner);
  }
  return corners;
}

void RectTransform::OnAttached() {
  // The anchored position is taken from the current place first, so that Refresh does not move the
  // object.
  OnLocalPositionSet();
  Refresh(ParentRect(), true);
}

void RectTransform::SyncActivity() {
  LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnLocalPositionSet() {
  const Vector2 position = Vector2(GetLocalPosition()) - AnchorPoint(ParentRect());
  if (IsFinite(position)) {
    mAnchoredPosition = position;
  }
}

void RectTransform::OnReparented(bool worldPositionStays) {
  const Rect parent = ParentRect();
  if (worldPositionStays) {
    OnLocalPositionSet();
    // Keeps the size under the new parent: 100 on a span of 300 needs a delta of -200. With equal
    // anchors the delta does not depend on the parent.
    if (const Vector2 span = AnchorSpan(parent); mAnchorMin != mAnchorMax && IsFinite(span)) {
      mSizeDelta = mSize - span;
    }
  }
  Refresh(parent);
}

void RectTransform::OnTransformChildrenChanged() {
  if (const Canvas* canvas = Canvas::Above(this)) {
    canvas->Batches().InvalidateOrder();
  }
}

// Without a parent rectangle the result is empty, so the anchors add neither offset nor size.
Rect RectTransform::ParentRect() const {
  // Every move asks this. A transform is plain or a rectangle, so the slow cast can be spared.
  static_assert(std::is_final_v<RectTransform>);
  const Transform* parent = GetParent();
  const bool isRect = parent != nullptr && &typeid(*parent) == &typeid(RectTransform);
  return isRect ? static_cast<const RectTransform*>(parent)->GetRect() : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
  // For a parent from -100 to 100, anchors 0 and 1 and a pivot of 0.25 this is -50.
  return parent.Min() + parent.Size() * (mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot);
}

void RectTransform::Place(Vector2 anchoredPosition, Vector2 sizeDelta) {
  if (IsFinite(anchoredPosition) && IsFinite(sizeDelta) &&
      (anchoredPosition != mAnchoredPosition || sizeDelta != mSizeDelta)) {
    mAnchoredPosition = anchoredPosition;
    mSizeDelta = sizeDelta;
    Refresh(ParentRect());
  }
}

void RectTransform::Refresh(const Rect& parent, bool rectChanged) {
  const Vector2 position = AnchorPoint(parent) + mAnchoredPosition;
  if (IsFinite(position)) {
    StoreLocalPosition({position, GetLocalPosition().z});
  }
  const Vector2 size = AnchorSpan(parent) + mSizeDelta;
  if (IsFinite(size) && size != mSize) {
    mSize = size;
    rectChanged = true;
  }
  // A mere move ends here, because the children are placed relative to this rectangle.
  if (!rectChanged) {
    return;
  }
  LayoutRebuilder::MarkLayoutForRebuild(this);
  // A listener may answer one change of size with another.
  CheckStackDepth();
  // Listeners called further down may change the children, so the list is read anew at each step.
  for (size_t i = 0; i < Children().size(); ++i) {
    if (RectTransform* child = Of(Children()[i])) {
      child->Refresh(GetRect());
    }
  }
  // Comes after the loop, so listeners find the children already fitted to the new rectangle.
  UIBehaviour::Notify(*this, &UIBehaviour::OnRectTransformDimensionsChange);
}

}  // namespace gannet
