/*
 * Makes a named child object for an owner and puts an Image on it.
 */
#include "ui/text/markup/ChildImage.h"

#include "platform/ui/graphics/Image.h"

namespace gannet {

Ref<Image> AddChildImage(const Component& owner, std::string_view name) {
  const Ref<GameObject> child = Create<GameObject>(name);
  child->SetLayer(owner.GetGameObject().GetLayer());
  try {
    child->AddComponent<RectTransform>()->SetParent(&owner.GetTransform(), false);
  } catch (const Exception&) {
    // Without this, the half-made object would outlive the failed call.
    DestroyImmediate(child);
    throw;
  }
  return child->AddComponent<Image>();
}

}  // namespace gannet
