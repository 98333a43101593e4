#pragma once

#include "platform/scene/Transform.h"

namespace gannet {

// The steps by which template reading, deep copy and scene loading put a tree together. Until it is
// released into a scene, such a tree is a template, on which no behaviour hook runs.
class TreeBuilder {
public:
  static GameObject& NewObject(std::string_view name, GameObject* parent);

  // Gives the components in the order of their classes. All exist before any `OnAttached` runs, so
  // one that needs another finds the listed one and adds no second.
  static std::vector<Ref<Component>> AddComponents(GameObject& object,
                                                   std::span<const Type* const> types);

  // `OnAuthored` for the whole tree, children first.
  static void FinishAuthoring(GameObject& object);

  // A deep copy that is still a template.
  static Ref<GameObject> Copy(GameObject& original);

  static void Release(GameObject& root, Transform* parent, bool worldPositionStays);

  // Makes the holder's children roots of the scene, all at once, and destroys the holder.
  static void ReleaseChildren(GameObject& holder, Scene& scene);

  static void CopyPlacement(const Transform& from, Transform& to);
};

}  // namespace gannet
