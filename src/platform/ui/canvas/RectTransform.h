#pragma once

#include <array>

#include "platform/base/Geometry.h"
#include "platform/scene/Transform.h"

namespace gannet {

// A transform with a rectangle, which hangs between two anchors in its parent's rectangle. Under
// any other parent the anchors meet at the origin. The rectangle and the local position are always
// up to date. As with any transform, a value that is not finite is ignored.
class RectTransform final : public Transform {
public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  // Bottom-left, top-left, top-right, bottom-right.
  using Corners = std::array<Vector3, 4>;

  // Null for null and for a plain transform.
  static RectTransform* Of(Transform* transform) { return dynamic_cast<RectTransform*>(transform); }

  // In its own space, with the pivot at the origin.
  Rect GetRect() const { return {-mPivot.x * mSize.x, -mPivot.y * mSize.y, mSize.x, mSize.y}; }

  Vector2 GetAnchorMin() const { return mAnchorMin; }
  Vector2 GetAnchorMax() const { return mAnchorMax; }
  Vector2 GetPivot() const { return mPivot; }
  Vector2 GetSizeDelta() const { return mSizeDelta; }
  Vector2 GetAnchoredPosition() const { return mAnchoredPosition; }
  Vector3 GetAnchoredPosition3D() const { return {mAnchoredPosition, GetLocalPosition().z}; }
  void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, mAnchorMax); }
  void SetAnchorMax(Vector2 anchor) { SetAnchors(mAnchorMin, anchor); }
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);
  void SetSizeDelta(Vector2 size) { Place(mAnchoredPosition, size); }
  void SetAnchoredPosition(Vector2 position) { Place(position, mSizeDelta); }
  void SetAnchoredPosition3D(Vector3 position);

  // From each anchor to its corner. Setting one leaves the other corner where it is.
  Vector2 GetOffsetMin() const { return mAnchoredPosition - mSizeDelta * mPivot; }
  Vector2 GetOffsetMax() const { return mAnchoredPosition + mSizeDelta * (1.0f - mPivot); }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, GetOffsetMax()); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(GetOffsetMin(), offset); }
  void SetOffsets(Vector2 min, Vector2 max);

  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Moves both anchors of that axis to the edge.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  Corners GetLocalCorners() const;
  Corners GetWorldCorners() const;

private:
  void OnAttached() override;
  void SyncActivity() override;
  void OnLocalPositionSet() override;
  void OnReparented(bool worldPositionStays) override;
  void OnTransformChildrenChanged() override;

  Rect ParentRect() const;
  Vector2 AnchorPoint(const Rect& parent) const;
  Vector2 AnchorSpan(const Rect& parent) const { return parent.Size() * (mAnchorMax - mAnchorMin); }
  void Place(Vector2 anchoredPosition, Vector2 sizeDelta);
  void Refresh(const Rect& parent, bool rectChanged = false);

  Vector2 mAnchorMin{0.5f};
  Vector2 mAnchorMax{0.5f};
  Vector2 mPivot{0.5f};
  Vector2 mAnchoredPosition{0};
  Vector2 mSizeDelta{100};
  Vector2 mSize{100};
};

}  // namespace gannet
