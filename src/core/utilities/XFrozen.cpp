/*
 * Waits once, then halts each kind of player below the object in its own way. Nothing here starts
 * them again.
 */
#include "core/utilities/XFrozen.h"

#include "platform/anim/animator/Animator.h"
#include "platform/anim/clips/Animation.h"
#include "platform/render/particles/ParticleSystem.h"

namespace gannet {

Task XFrozen::FreezeLater() {
  co_await Seconds{stopTime};
  Freeze();
}

void XFrozen::Freeze() {
  for (const Ref<ParticleSystem>& particles : GetComponentsInChildren<ParticleSystem>(true)) {
    particles->Pause(true);
  }
  // An animator stays enabled and is held by a speed of zero, so code that sets its speed later
  // would set it moving again.
  for (const Ref<Animator>& animator : GetComponentsInChildren<Animator>(true)) {
    animator->speed = 0;
  }
  for (const Ref<Animation>& player : GetComponentsInChildren<Animation>(true)) {
    player->Stop();
  }
}

}  // namespace gannet
