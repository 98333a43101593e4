/*
 * Scales a window's object to `toScal` and runs the completion when the tween ends.
 */
#include "ui/core/windows/BaseTranslation.h"

#include "platform/anim/tween/Tweens.h"

namespace gannet {

void ScaleTranslation::PlayeAnim(GameObject& go, Action call) {
  constexpr float DURATION = 2;
  Tweens::Scale(go.GetTransform(), toScal, DURATION)->OnComplete(std::move(call));
}

}  // namespace gannet
