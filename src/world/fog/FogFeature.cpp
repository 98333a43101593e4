/*
 * Applies fog to a camera's picture with settings blended from its volumes. The blend is evaluated
 * separately when asked whether passes are needed, when the pass is queued and when it runs, so no
 * fog state is carried between those steps. The mode chooses one of two materials.
 */
#include "world/fog/FogFeature.h"

#include "platform/render/pipeline/CommandBuffer.h"
#include "world/fog/FogVolme.h"

namespace gannet {

void FogFeature::AddRenderPasses(RenderContext& context) {
  // The copy of the depth buffer costs as much as the fog, so a clear camera does not ask for it.
  const bool isFoggy = Volume::Blend<FogVolme>(context.camera).IsActive();
  mPass.input = isFoggy ? RenderPassInput::Depth : RenderPassInput::None;
  mPass.distanceMaterial = distanceMaterial;
  mPass.highMaterial = highMaterial;
  // Queued for a clear camera too; Execute then returns before drawing.
  context.EnqueuePass(mPass);
}

bool FogFeature::AddsPassesFor(const Camera& camera) const {
  return Volume::Blend<FogVolme>(camera).IsActive();
}

void FogFeature::FogPass::Execute(const RenderContext& context) {
  static const PropertyId MAIN_TEXTURE = "_MainTex";
  static const PropertyId COPY = "_TempTargetColorTint";

  const FogVolme fog = Volume::Blend<FogVolme>(context.camera);
  Material* material = fog.fogMode.value == FogVolmeFogMode::high ? highMaterial : distanceMaterial;
  if (!fog.IsActive() || material == nullptr) {
    return;
  }
  // Cameras share the feature's materials, so the values are written again on each run, just
  // before the draw that uses them.
  material->SetColor(mColorId, fog.fogColor.value);
  material->SetFloat(mIntensityId, fog.intensity.value);
  material->SetFloat(mBeginId, fog.begin.value);
  material->SetFloat(mEndId, fog.end.value);

  RenderTexture& picture = context.colorTarget;
  const CommandBuffer::Pooled commands = CommandBuffer::Get("Fog Effects");
  commands->SetGlobalTexture(MAIN_TEXTURE, &picture);
  commands->GetTemporaryRT(COPY, picture.GetWidth(), picture.GetHeight(), FilterMode::Point);
  // The shader reads the picture while drawing over it, so it needs a separate source. The first
  // blit makes the copy, the second draws it back through the material's pass 0.
  commands->Blit(&picture, COPY);
  commands->Blit(COPY, &picture, material, 0);
  commands->ReleaseTemporaryRT(COPY);
  commands->Execute();
}

}  // namespace gannet
