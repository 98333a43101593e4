#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// Shows `visit` the components of an object that have the interface and are not switched off.
template <class Interface, class Visit>
void ForEachLayoutPart(const Transform& node, Visit visit) {
  const std::vector<Component*>& components = node.GetGameObject().Components();
  for (size_t i = 1; i < components.size(); ++i) {
    if (auto* part = dynamic_cast<Interface*>(components[i])) {
      const auto* behaviour = dynamic_cast<const Behaviour*>(components[i]);
      if (behaviour == nullptr || behaviour->IsActiveAndEnabled()) {
        visit(*part);
      }
    }
  }
}

template <class Interface>
bool HasLayoutPart(const Transform& node) {
  bool found = false;
  ForEachLayoutPart<Interface>(node, [&](Interface&) { found = true; });
  return found;
}

}  // namespace gannet
