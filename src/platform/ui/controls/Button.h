#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/controls/Selectable.h"

namespace gannet {

// Raises `onClick` for a click, and for Return or Space while it is selected.
class Button : public Selectable, public IPointerClickHandler, public IKeyHandler {
public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& event) override;
  void OnKey(KeyEventData& event) override;
};

}  // namespace gannet
