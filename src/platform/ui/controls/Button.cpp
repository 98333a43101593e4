/*
 * Raises `onClick` for a pointer click or a key that passes its check.
 */
#include "platform/ui/controls/Button.h"

namespace gannet {

void Button::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) {
    onClick.Invoke();
  }
}

void Button::OnKey(KeyEventData& event) {
  if (Confirms(event)) {
    onClick.Invoke();
  }
}

}  // namespace gannet
