#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/controls/Selectable.h"

namespace gannet {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// What sliders and scroll bars share: a handle that runs inside its parent's rectangle, and that
// the pointer drags and the arrow keys step. Shares run from 0 to 1 in the control's direction.
class TrackControl : public Selectable,
                     public IInitializePotentialDragHandler,
                     public IDragHandler,
                     public IKeyHandler {
public:
  Event<float> onValueChanged;

  TrackDirection GetDirection() const { return mDirection; }
  void SetDirection(TrackDirection direction);
  Ref<RectTransform> GetHandleRect() const { return mHandleRect; }
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(PointerEventData& event) override;
  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnKey(KeyEventData& event) override;

protected:
  // The rectangle that the pointer is measured in.
  virtual Ref<RectTransform> Track() const;

  // Where along the track the value puts the handle's middle, and the reverse.
  virtual float HandleShare() const = 0;
  virtual void MoveHandleTo(float share) = 0;

  // `steps` is 1 or -1.
  virtual void Step(float steps) = 0;
  virtual void PlaceParts() = 0;

  void OnEnable() override;

  // Anchors a part between two shares of its parent, and stretches it across.
  void Span(RectTransform* part, float from, float to) const;

private:
  int Axis() const;
  bool IsReversed() const;
  std::optional<float> ShareUnder(const PointerEventData& event) const;

  Ref<RectTransform> mHandleRect;
  TrackDirection mDirection = TrackDirection::LeftToRight;
  float mGrip = 0;  // from the handle's middle to the pointer that holds it
};

}  // namespace gannet
