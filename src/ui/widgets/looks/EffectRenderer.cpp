/*
 * Loads a texture by name and, once it has arrived, sets it on each listed renderer's material.
 * The slot keeps track of the load.
 */
#include "ui/widgets/looks/EffectRenderer.h"

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/render/textures/Texture.h"

namespace gannet {

void EffRenderInfo::Show(Texture* texture) const {
  if (const Ref<Material> material = render ? render->GetSharedMaterial() : nullptr) {
    material->SetTexture(peopertyName, texture);
  }
}

void EffectRenderer::UpdateTexture(std::string_view spriteName) {
  mSlot.LoadAsync(spriteName, TypeOf<Texture>(),
                  [self = Ref(this)](Ref<Object> asset, int abIndex) {
                    // The component may be gone when the load ends. Completion is still reported
                    // then, with no slot, so that the bundle index is not just dropped.
                    if (ResSlot::Complete(self ? &self->mSlot : nullptr, abIndex, true) && asset) {
                      for (const EffRenderInfo& entry : self->sTRenders) {
                        entry.Show(asset.As<Texture>());
                      }
                    }
                  });
}

}  // namespace gannet
