/*
 * Passes blend factors, an ambient factor and blackness to the character's skin control, and
 * visibility and speed to the resource objects below it. Blend factors set before the skin control
 * is known wait in cachedMatProp until Start applies them. OnRelease drops those still waiting and
 * resets the skin for the next user.
 */
#include "world/objects/CharacterObject.h"

#include "world/objects/EffectObject.h"
#include "world/skins/XSkinControl.h"

namespace gannet {

int CharacterObject::_SRC_Color_ID = Shader::PropertyToID("_SRC_Color");
int CharacterObject::_DST_Color_ID = Shader::PropertyToID("_DST_Color");
int CharacterObject::_SRC_Alpha_ID = Shader::PropertyToID("_SRC_Alpha");
int CharacterObject::_DST_Alpha_ID = Shader::PropertyToID("_DST_Alpha");
const int CharacterObject::AmbientFactorId = Shader::PropertyToID("_AmbientFactor");

void CharacterObject::Start() {
  XResObject::Start();
  skinControl = GetComponent<XSkinControl>();
  ApplyCachedProperties();
}

XSkinControl* CharacterObject::FindSkinControl() {
  // The lookup is repeated while nothing is found, so callers need not wait for Start.
  if (!skinControl) {
    skinControl = GetComponent<XSkinControl>();
  }
  return skinControl;
}

void CharacterObject::ApplyCachedProperties() {
  // The exchange empties the cache before the loop, so a value is applied once, and is dropped
  // when there is no skin control.
  for (const auto& [id, value] : std::exchange(cachedMatProp, {})) {
    if (skinControl) {
      skinControl->SetFloat(id, value);
    }
  }
}

void CharacterObject::SetAdditiveShaderBlend(int src_color, int dst_color, int src_alpha,
                                             int dst_alpha) {
  cachedMatProp.clear();
  // The factors are kept as floats because SetFloat later hands them to the skin.
  cachedMatProp[_SRC_Color_ID] = static_cast<float>(src_color);
  cachedMatProp[_DST_Color_ID] = static_cast<float>(dst_color);
  cachedMatProp[_SRC_Alpha_ID] = static_cast<float>(src_alpha);
  cachedMatProp[_DST_Alpha_ID] = static_cast<float>(dst_alpha);
  if (skinControl) {
    ApplyCachedProperties();
  }
}

void CharacterObject::OnRelease() {
  XResObject::OnRelease();
  // Factors that still wait would reach the next user.
  cachedMatProp.clear();
  if (XSkinControl* skin = FindSkinControl()) {
    skin->ResetMaterials();
    skin->ResetProperties();
  }
}

void CharacterObject::UseForUI(float ambientFactor) {
  if (XSkinControl* skin = FindSkinControl()) {
    skin->SetFloat(AmbientFactorId, ambientFactor);
  }
}

// A remembered child may have gone back to its pool, and from there to another owner.
bool CharacterObject::IsAttached(const XResObject* child) const {
  return child != nullptr && child != this && child->GetTransform().IsChildOf(GetTransform());
}

void CharacterObject::SetBlack(float v) {
  if (XSkinControl* skin = FindSkinControl()) {
    skin->SetFloat("_Black", v);
  }
  // The search is repeated only while the list is empty; IsAttached passes over children that have
  // left since.
  if (children.empty()) {
    children = GetComponentsInChildren<XResObject>(true);
  }
  for (size_t i = 0; i < children.size(); ++i) {
    if (IsAttached(children[i])) {
      // A v of 0 hides the children, and 0.2 shows them.
      children[i]->SetVisible(v > 0);
    }
  }
}

void CharacterObject::SetChildEffectObjectSpeed(float speed) {
  for (XResObject* child : children) {
    // The exact class is asked for, so objects of classes derived from EffectObject keep their
    // speed.
    if (IsAttached(child) && typeid(*child) == typeid(EffectObject)) {
      child->SetSpeed(speed);
    }
  }
}

}  // namespace gannet
