/*
 * Adds a shadow material to the renderers at and below the component and feeds it the light, plane
 * and colour values. Enabling collects the renderers, adds the material where it is missing, and
 * calls Calculate once; Update repeats the calculation in each frame only if asked to. The values
 * travel in one property block, so the shared materials themselves are not changed.
 */
#include "ui/widgets/looks/PlaneShadow.h"

#include "platform/base/Console.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/Renderer.h"

namespace gannet {

namespace {

constexpr std::string_view shaderName = "Study/PlaneShadow";

bool IsShadow(const Ref<Material>& material) {
  return material && material->GetShader().GetName() == shaderName;
}

}  // namespace

void PlaneShadow::Start() {
  Console::Log("PlaneShadow start");
}

void PlaneShadow::OnEnable() {
  Console::Log("PlaneShadow enabled");
  renderers = GetComponentsInChildren<Renderer>();
  Ref<Material> shadow;
  for (const Ref<Renderer>& renderer : renderers) {
    std::vector<Ref<Material>> materials = renderer->GetSharedMaterials();
    // Disabling leaves the added material in place, so enabling again finds it by its shader's
    // name and does not add a second one.
    if (std::ranges::none_of(materials, IsShadow)) {
      // It is created for the first renderer that needs it, and the others share it.
      if (!shadow) {
        shadow = Create<Material>(Shader::Find(shaderName).Get());
      }
      materials.push_back(shadow);
      renderer->SetSharedMaterials(std::move(materials));
    }
  }
  Calculate();
}

void PlaneShadow::OnDisable() {
  Console::Log("PlaneShadow disabled");
}

void PlaneShadow::Update() {
  if (mEnableUpdate) {
    Calculate();
  }
}

void PlaneShadow::Calculate() {
  static const PropertyId LIGHT = "_LightDirNormal";
  static const PropertyId PLANE = "_PlaneDirNormal";
  static const PropertyId DISTANCE = "_PlaneDistance";
  static const PropertyId COSINE = "_CosLP";
  static const PropertyId COLOR = "_ShadowColor";

  Console::Log("计算");
  // Both directions are brought to length 1 so that their dot product is the cosine of the angle
  // between them. A light of (0, -2, 0) and a plane of (0, 1, 0) give -1, not -2.
  const Vector3 light = Normalized(mLightDir);
  const Vector3 plane = Normalized(mPlaneDir);
  materialPropertyBlock.SetVector(LIGHT, {light, 0});
  materialPropertyBlock.SetVector(PLANE, {plane, 0});
  materialPropertyBlock.SetFloat(DISTANCE, mDistance);
  materialPropertyBlock.SetFloat(COSINE, Dot(light, plane));
  materialPropertyBlock.SetColor(COLOR, mColor);
  for (const Ref<Renderer>& renderer : renderers) {
    // A renderer may have been destroyed since the list was made in OnEnable.
    if (renderer) {
      renderer->SetPropertyBlock(&materialPropertyBlock);
    }
  }
}

}  // namespace gannet
