/*
 * Changes the colour, raycast and material state of graphics for the facades, going through SetRgb
 * and CustomMaterial so that the alpha and the shared default material stay untouched.
 */
#include "ui/facades/GraphicOperations.h"

#include "platform/anim/animator/Animator.h"
#include "platform/render/materials/Material.h"
#include "platform/ui/graphics/Graphic.h"
#include "ui/facades/Facade.h"
#include "ui/widgets/looks/GrayInChildren.h"

namespace gannet {

namespace graphic {

void SetRaycastTarget(Graphic& element, bool isTarget) {
  element.raycastTarget = isTarget;
}

void SetRgb(Graphic& element, Color color) {
  element.SetColor(color.WithAlpha(element.GetColor().a));
}

void MarkGray(Graphic& element, bool toGray, float marker, float light) {
  if (Animator* animator = Companion<Animator>(&element)) {
    animator->cullingMode = AnimatorCullingMode::CullUpdateTransforms;
  }
  // With marker 255 and light 51 the vertex colour becomes (1, 0.2, 0). Turning grey off sets
  // white, so an earlier tint is not restored.
  SetRgb(element, toGray ? Color{marker / 255, light / 255, 0} : Color::WHITE);
}

void SetGrayInChildren(const Component& element, bool gray, bool forceRefresh) {
  // An inactive object keeps its old state unless the caller forces the change.
  if (forceRefresh || element.GetGameObject().IsActiveInHierarchy()) {
    IfFound(Companion<GrayInChildren>(&element), &GrayInChildren::SetGray, gray);
  }
}

Material* CustomMaterial(const Graphic* element) {
  Material* material = element ? &element->GetMaterial() : nullptr;
  return material == &Graphic::GetDefaultMaterial() ? nullptr : material;
}

void SetUVOffset(const Graphic* element, Vector2 offset) {
  if (Material* material = CustomMaterial(element)) {
    // The old z and w are read back because SetVector writes all four components.
    const Vector4 old = material->GetVector("_UVOffset");
    material->SetVector("_UVOffset", {offset, old.z, old.w});
  }
}

void SetUVOffset(const Graphic* element, Vector4 offset, float degree) {
  if (Material* material = CustomMaterial(element)) {
    material->SetVector("_UVOffset", offset);
    material->SetFloat("_Rotate", degree);
  }
}

}  // namespace graphic

}  // namespace gannet
