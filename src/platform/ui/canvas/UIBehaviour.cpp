/*
 * Sends notices to the UI behaviours of an object or a tree, and gives an object its
 * RectTransform.
 */
#include "platform/ui/canvas/UIBehaviour.h"

#include "platform/base/Console.h"
#include "platform/ui/canvas/TreeSearch.h"

namespace gannet {
namespace {

auto Sender(UIBehaviour::Notice notice) {
  return [notice](UIBehaviour& behaviour) {
    // Tested just before each call, so a behaviour that an earlier notice switched off is skipped.
    if (behaviour.IsActiveAndEnabled()) {
      LogExceptions([&] { (behaviour.*notice)(); });
    }
  };
}

}  // namespace

void UIBehaviour::Notify(Transform& object, Notice notice) {
  ForEachOn<UIBehaviour>(object, Sender(notice));
}

void UIBehaviour::NotifyTree(Transform& root, Notice notice) {
  ForEachInTree<UIBehaviour>(root, Sender(notice));
}

void UIBehaviour::OnAttached() {
  GetGameObject().GetOrAddComponent<RectTransform>();
}

}  // namespace gannet
