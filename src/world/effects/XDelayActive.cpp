/*
 * Hides the targets on disable and shows them once the delay has run.
 */
#include "world/effects/XDelayActive.h"

namespace gannet {

void XDelayActive::OnDisable() {
  // Comes first, so that a pending ShowLater cannot show the targets again.
  StopAllCoroutines();
  SetTargetsActive(false);
}

Task XDelayActive::ShowLater() {
  co_await Seconds{delayTime};
  doActive();
}

void XDelayActive::SetTargetsActive(bool active) {
  if (activeObject) {
    activeObject->SetActive(active);
    return;
  }
  for (int i = 0; i < GetTransform().GetChildCount(); ++i) {
    GetTransform().GetChild(i).GetGameObject().SetActive(active);
  }
}

}  // namespace gannet
