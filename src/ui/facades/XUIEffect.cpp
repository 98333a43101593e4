/*
 * Forwards calls made with a panel id and an item id to the matching UIEffect, its children or its
 * companion components. Every XUIEffect function starts from Get, and an effect that is not found
 * turns the call into a no-op or a fallback result. XUIParticle skips the lookup by item and walks
 * the whole array of a panel.
 */
#include "ui/facades/XUIEffect.h"

#include "ui/core/effects/UIEffect.h"
#include "ui/core/nodes/UIEffectNode.h"
#include "ui/widgets/looks/ScreenCapture.h"

namespace gannet {

UIEffect* XUIEffect::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::particleRenders, "UIEffect");
}

void XUIEffect::SetActive(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), SetElementActive, b);
}

void XUIEffect::SetChildActive(int uiId, int itemId, bool active, int childIndex) {
  const UIEffect* effect = Get(uiId, itemId);
  // An index outside the children is ignored.
  if (effect != nullptr && InRange(effect->GetTransform().Children(), childIndex)) {
    SetElementActive(effect->GetTransform().GetChild(childIndex), active);
  }
}

void XUIEffect::InitSortingOrder(int uiId, int itemId) {
  IfFound(Get(uiId, itemId), &UIEffect::InitSortingOrder);
}

void XUIEffect::SetClipRect(int uiId, int itemId) {
  if (auto* effect = Get(uiId, itemId)) {
    effect->SetClipRect();
  }
}

void XUIEffect::SetLayerAndOrder(int uiId, int itemId, std::string_view layer, int order) {
  if (auto* effect = Get(uiId, itemId)) {
    // The fields are written directly, so InitSortingOrder has to follow them to apply the new
    // values.
    effect->_sortingLayerName = layer;
    effect->_sortingOrder = order;
    effect->InitSortingOrder();
  }
}

void XUIEffect::GetLayerAndOrder(int uiId, int itemId, std::string& layer, int& order) {
  const UIEffect* effect = Get(uiId, itemId);
  layer = effect != nullptr ? effect->GetSortingLayerName() : "Default";
  order = IfFound(effect, &UIEffect::GetSortingOrder);
}

void XUIEffect::SetLoadedCallback(int uiId, int itemId, const Callback<void(GameObject*)>& call) {
  if (auto* effect = Get(uiId, itemId)) {
    const Ref<UIEffectNode> node = effect->GetComponentInChildren<UIEffectNode>(true);
    // Without a node the effect's own object is handed over at once. If the effect itself is
    // missing, the callback is not called at all.
    node ? node->SetLoadedCallback(call) : call(&effect->GetGameObject());
  }
}

bool XUIEffect::DoScreenToRenderer(int uiId, int itemId, Action onFinish,
                                   bool fixParticalRenderSize) {
  ScreenToRenderer* capture = Companion<ScreenToRenderer>(Get(uiId, itemId));
  IfFound(capture, &ScreenToRenderer::Do, std::move(onFinish), fixParticalRenderSize);
  // True means that a capture component was found, not that it has finished. On false, onFinish is
  // never called.
  return capture != nullptr;
}

void XUIEffect::ReplaceEffectTexure(int uiId, int itemId, std::string_view sprName) {
  IfFound(Companion<EffectRenderer>(Get(uiId, itemId)), &EffectRenderer::UpdateTexture, sprName);
}

void XUIParticle::SetSortingOrder(int uiId, int order) {
  for (const Ref<UIEffect>& effect : IfFound(XUI::GetUI(uiId), &XUI::particleRenders)) {
    // Slots can be empty, so each one is checked.
    IfFound(effect.Get(), &UIEffect::SetSortingOrder, order);
  }
}

}  // namespace gannet
