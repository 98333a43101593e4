/*
 * Stops and replays the particle systems known to a pooled effect, refits them to the current
 * quality level, and gives up the quality listener before the base class is torn down.
 */
#include "world/objects/EffectObject.h"

#include "core/events/XEventManager.h"
#include "platform/render/particles/ParticleSystem.h"
#include "resources/pools/XResManager.h"

namespace gannet {

void EffectObject::StopEffect() {
  for (const Ref<ParticleSystem>& system : particles) {
    if (system && system->IsPlaying()) {
      system->Stop();
    }
  }
}

void EffectObject::PlayEffect() {
  for (const Ref<ParticleSystem>& system : particles) {
    if (system) {
      system->Play();
    }
  }
}

bool EffectObject::OnQualityChange(Args /*parameters*/) {
  SetParticleQuality(XResManager::GetQualityLevel());
  return true;
}

void EffectObject::OnDestroy() {
  // Emptying the field first means a repeated call finds null and removes nothing.
  if (const auto listener = std::exchange(eventListener, nullptr)) {
    XEventManager::RemoveListener(listener.get());
  }
  XResObject::OnDestroy();
}

}  // namespace gannet
