/*
 * Binds button clicks and renews the clipping of elements under a RectMask2D.
 */
#include "core/utilities/XVeskTools.h"
#include "platform/ui/canvas/RectMask2D.h"
#include "platform/ui/controls/Button.h"

namespace gannet {

void XVeskTools::SetButtonClickCall(GameObject* go, std::string_view path, const Action& call) {
  if (const Ref<Button> button = go != nullptr ? GetComponent<Button>(*go, path) : nullptr) {
    // Old listeners go first, so setting a call twice still runs one per click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(call);
  }
}

void XVeskTools::ResetChildClip(Transform* trans) {
  const Ref<RectMask2D> mask =
      trans != nullptr ? trans->GetComponentInParent<RectMask2D>() : nullptr;
  if (!mask) {
    return;
  }
  for (const Ref<IClippable>& clippable : trans->GetComponentsInChildren<IClippable>()) {
    // What lies under a mask further down stays with that one.
    if (RectMask2D* nearest = RectMask2D::Over(clippable.As<Component>()->GetTransform())) {
      // Taking the element out and adding it back renews its registration; ClipAll then applies
      // the masks once, after the loop.
      nearest->RemoveClippable(*clippable);
      nearest->AddClippable(*clippable);
    }
  }
  RectMask2D::ClipAll();
}

}  // namespace gannet
