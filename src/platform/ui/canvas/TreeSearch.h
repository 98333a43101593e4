#pragma once

#include "platform/scene/Behaviour.h"

// Look-ups that the toolkit makes while it walks the tree. None allocates or reaches a script.
namespace gannet {

// The first component of the object that is a T and passes the test.
template <class T, class Test>
T* FindOn(const Transform& transform, Test test) {
  const std::vector<Component*>& components = transform.GetGameObject().Components();
  for (size_t i = 1; i < components.size(); ++i) {
    if (T* found = dynamic_cast<T*>(components[i]); found != nullptr && test(*found)) {
      return found;
    }
  }
  return nullptr;
}

template <class T, class Test>
T* FindAbove(const Transform* transform, Test test) {
  for (; transform != nullptr; transform = transform->GetParent()) {
    if (T* found = FindOn<T>(*transform, test)) {
      return found;
    }
  }
  return nullptr;
}

inline bool IsStaying(const Component& component) {
  return !component.IsDying();
}

inline bool IsRunning(const Behaviour& behaviour) {
  return behaviour.IsActiveAndEnabled();
}

// Visits each T on the object. The visitor may change anything.
template <class T, class Visitor>
void ForEachOn(const Transform& transform, Visitor visit) {
  const std::vector<Component*>& components = transform.GetGameObject().Components();
  for (size_t i = 1; i < components.size(); ++i) {
    if (T* found = dynamic_cast<T*>(components[i])) {
      visit(*found);
    }
  }
}

// The same for the object and the active ones below it.
template <class T, class Visitor>
void ForEachInTree(const Transform& root, Visitor visit) {
  ForEachOn<T>(root, visit);
  for (size_t i = 0; i < root.Children().size(); ++i) {
    if (const Transform& child = *root.Children()[i]; child.GetGameObject().IsActiveInHierarchy()) {
      ForEachInTree<T>(child, visit);
    }
  }
}

}  // namespace gannet
