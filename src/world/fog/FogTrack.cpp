/*
 * Drives the scene fog from timeline clips: a clip's start sets the fog flag, and the mixer then
 * blends colour and distances frame by frame.
 */
#include "world/fog/FogTrack.h"

#include "platform/render/RenderSettings.h"

namespace gannet {

void FogPlayableBehaviour::OnStart() {
  RenderSettings::Current().fog = fog;
}

void FogPlayableMixBehaviour::ProcessFrame(const Playable& playable) {
  endDis = 0;
  startDis = 0;
  fogActive = false;
  blendColor = Color::BLACK;
  for (const PlayableInput& input : playable.inputs) {
    const auto* clip = dynamic_cast<const FogPlayableBehaviour*>(input.behaviour.get());
    if (clip && clip->fog && input.weight > 0) {
      // Ends of 100 and 40 at weights 0.25 and 0.75 give 25 + 30 = 55.
      endDis += clip->end * input.weight;
      startDis += clip->start * input.weight;
      blendColor = blendColor + clip->color * input.weight;
      fogActive = true;
    }
  }
  // With no clip contributing, the last written values stay.
  if (fogActive) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fogColor = blendColor;
    settings.fogEndDistance = endDis;
    settings.fogStartDistance = startDis;
  }
}

}  // namespace gannet
