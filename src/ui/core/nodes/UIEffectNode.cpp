/*
 * Keeps one copy of a loaded template and reports it to a callback. Each load destroys the former
 * copy first, and a new one is made only if both an effect and a template are there; otherwise the
 * callback gets null.
 */
#include "ui/core/nodes/UIEffectNode.h"

#include "core/utilities/XVeskTools.h"
#include "platform/scene/Layers.h"

namespace gannet {

void UIEffectNode::SetLoadedCallback(OnLoadCall call) {
  onLoadCall = std::move(call);
  if (saveObject) {
    onLoadCall(saveObject);
  }
}

void UIEffectNode::UnLoad() {
  DynamicResNode::UnLoad();
  onLoadCall = nullptr;
}

UIEffect* UIEffectNode::CheckDest() {
  return dest ? dest : dest = GetComponentInParent<UIEffect>(true);
}

void UIEffectNode::OnLoad(GameObject* res) {
  if (saveObject && dest) {
    dest->UnloadInstanceMaterials();
  }
  // The member is already null while Destroy runs, so nothing called from there finds the old copy
  // in it.
  Destroy(std::exchange(saveObject, nullptr));
  if (dest && res) {
    MakeInstance(*res);
  }
  onLoadCall(saveObject);
}

void UIEffectNode::MakeInstance(GameObject& source) {
  saveObject = Instantiate(source, &GetTransform());
  XVeskTools::ToInitTransform(saveObject->GetTransform());
  XVeskTools::SetLayer(saveObject, Layers::UI);
  dest->InitSortingOrder();
}

}  // namespace gannet
