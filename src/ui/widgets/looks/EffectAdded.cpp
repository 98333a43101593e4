/*
 * Writes the wave's parameters into the shared material of the first renderer found at or below
 * the component. The material is looked up on each call and not kept, and without one the call
 * does nothing.
 */
#include "ui/widgets/looks/EffectAdded.h"

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"

namespace gannet {
namespace {

Ref<Material> FirstMaterial(const Component& effect) {
  const Ref<Renderer> renderer = effect.GetComponentInChildren<Renderer>();
  return renderer ? renderer->GetSharedMaterial() : nullptr;
}

}  // namespace

void EffectAdded::SetEffectWave(float Time, float playTime, int shape) {
  if (const Ref<Material> material = FirstMaterial(*this)) {
    material->SetFloat("_time", Time);
    material->SetFloat("_playTime", playTime);
    material->SetInt("_shape", shape);
  }
}

// A shape of 0 is the whole reset; both time values stay as they were.
void EffectAdded::ResetParam() {
  if (const Ref<Material> material = FirstMaterial(*this)) {
    material->SetInt("_shape", 0);
  }
}

}  // namespace gannet
