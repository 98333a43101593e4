#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/controls/ScrollMotion.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/layout/LayoutBehaviour.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace gannet {

class Scrollbar;

enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

// Everything that scrolled views share: dragging, the wheel, inertia, edges, the scroll bars and
// the change notice. `ScrollRect` is the plain one; a recycling list derives from this class and
// overrides the protected steps. Axis 0 is x and axis 1 is y.
class ScrollView : public LayoutBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ILayoutGroup {
public:
  // The axes, the movement type, the velocity and the other motion settings.
  ScrollMotion motion;
  Ref<RectTransform> content;

  // Gets the normalized position whenever the view, the content or its position has changed.
  Event<Vector2> onValueChanged;

  Ref<RectTransform> GetViewport() const { return mViewport; }
  void SetViewport(RectTransform* viewport);

  // The viewport, or its own rectangle without one.
  RectTransform& ViewRect() const;

  Ref<Scrollbar> GetScrollbar(int axis) const { return mBars[axis].bar; }
  void SetScrollbar(int axis, Scrollbar* bar);
  ScrollbarVisibility GetScrollbarVisibility(int axis) const { return mBars[axis].visibility; }
  void SetScrollbarVisibility(int axis, ScrollbarVisibility visibility);
  float GetScrollbarSpacing(int axis) const { return mBars[axis].spacing; }
  void SetScrollbarSpacing(int axis, float spacing) { SetSetting(mBars[axis].spacing, spacing); }

  // In the plain view 0 is the left or the bottom end.
  virtual float GetNormalizedAxis(int axis);
  virtual void SetNormalizedAxis(int axis, float value);
  Vector2 GetNormalizedPosition() { return {GetNormalizedAxis(0), GetNormalizedAxis(1)}; }
  void SetNormalizedPosition(Vector2 position);

  // Enabled on an active object, and with content.
  bool CanScroll() const;
  bool IsDragging() const { return mDragging; }
  virtual void StopMovement() { motion.velocity = {0, 0}; }

  // An axis that may not move keeps its value.
  virtual void SetContentAnchoredPosition(Vector2 position);

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override {}

protected:
  ScrollView() = default;

  // May add and remove children of the content; true has the canvases updated and the content
  // measured again.
  virtual bool UpdateItems(const Bounds& /*view*/, const Bounds& /*content*/) { return false; }

  // How far the content has to move to be at rest, and how far a drag by `delta` overshoots. In the
  // plain view both are measured to its edges.
  virtual Vector2 RestOffset() { return CalculateOffset({0, 0}); }
  virtual Vector2 DragOffset(Vector2 delta) const { return CalculateOffset(delta); }

  // The motion of every late update, none while dragging: `offset` is the rest offset. Gives the
  // offset that the scroll bars are then sized with.
  virtual Vector2 Coast(Vector2 offset, float deltaTime);

  // After each step of a drag, with the edge offset from before the rubber band.
  virtual void OnDragged(Vector2 /*offset*/) {}

  virtual void ReportChange(Vector2 position) { onValueChanged.Invoke(position); }

  // The share of its track that a bar's handle takes, before it is held to 0 to 1.
  virtual float ScrollbarSize(int axis, float offset) const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Works out the two boxes, which are in the view's space.
  void UpdateBounds(bool updateItems = true);
  const Bounds& ViewBounds() const { return mViewBounds; }
  const Bounds& ContentBounds() const { return mContentBounds; }

  // How far the content, moved by `delta`, would have to move back to cover the view.
  Vector2 CalculateOffset(Vector2 delta) const;

  // Updates the canvases, unless the view was laid out since it was enabled.
  void EnsureLayoutHasRebuilt();

  // Its anchored position; zero without content.
  Vector2 ContentPosition() const;

  // Moves the content together with the positions that a drag and its speed are measured from.
  void ShiftContent(Vector2 delta);

  // Moves the content along one axis and stops it there. A move of 0.01 or less is ignored.
  void JumpBy(int axis, float distance);

  // Within the edges, when those are clamped.
  void MoveContentTo(Vector2 position);

private:
  struct Bar {
    Ref<Scrollbar> bar;
    ScrollbarVisibility visibility = ScrollbarVisibility::Permanent;
    float spacing = 0;
  };

  Bounds MeasureContent() const;
  void RememberPlacement();
  void NotifyChange(Vector2 offset);

  void ListenToBar(int axis, bool listen);
  void OnHorizontalBar(float value) { SetNormalizedAxis(0, value); }
  void OnVerticalBar(float value) { SetNormalizedAxis(1, value); }
  bool NeedsScrolling(int axis) const;
  void UpdateScrollbars(Vector2 offset);
  void UpdateScrollbarVisibility();
  bool ExpandsViewport(int axis) const;
  float RoomForBar(int axis) const;

  Ref<RectTransform> mViewport;
  Bar mBars[2];
  Bounds mViewBounds;
  Bounds mContentBounds;
  Bounds mPrevViewBounds;
  Bounds mPrevContentBounds;
  Vector2 mPrevPosition{0, 0};
  Vector2 mStartCursor{0, 0};
  Vector2 mStartPosition{0, 0};
  bool mDragging = false;
  bool mHasRebuiltLayout = false;
};

}  // namespace gannet
