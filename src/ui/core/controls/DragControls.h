#pragma once

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/PointerEventData.h"

namespace gannet {

using DragEvent = Event<PointerEventData&, GameObject&>;

// A button that can be dragged. A drag of some length is not followed by a click.
class DragButton : public Button,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
  DragEvent onBeginDrag;
  DragEvent onDrag;
  DragEvent onEndDrag;

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;

private:
  Vector2 m_dragBegin{0};
};

// A scroll view whose drags listeners can follow.
class ScrollRectEx : public ScrollRect {
public:
  DragEvent onBeginDrag;
  DragEvent onDrag;
  DragEvent onEndDrag;

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
};

}  // namespace gannet
