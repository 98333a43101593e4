/*
 * Puts trees of objects together outside a scene and then hands them over to one. NewObject links
 * each new object under a parent that already exists, so a tree grows from its root downwards;
 * AddComponents and CopyPlacement fill the objects, and FinishAuthoring visits the result from the
 * leaves up. Release places one root, ReleaseChildren a whole set.
 */
#include "platform/scene/TreeBuilder.h"

#include "platform/scene/SceneManager.h"

namespace gannet {

GameObject& TreeBuilder::NewObject(std::string_view name, GameObject* parent) {
  // Checked before anything is allocated, so a refusal leaves nothing to undo. With a limit of
  // 400, a parent at depth 398 may have a child at 399, but one at 399 may not.
  if (parent != nullptr && parent->mPlacement->depth + 1 >= Transform::MAX_DEPTH) {
    throw FormatException("a tree of objects cannot be more than {} deep", Transform::MAX_DEPTH);
  }
  GameObject& object = *new GameObject(name, nullptr);
  if (parent != nullptr) {
    object.GetTransform().Link(&parent->GetTransform());
  }
  return object;
}

std::vector<Ref<Component>> TreeBuilder::AddComponents(GameObject& object,
                                                       std::span<const Type* const> types) {
  std::vector<Component*> added;
  for (const Type* type : types) {
    added.push_back(&object.Attach(*type));
  }
  std::vector<Ref<Component>> components;
  for (Component* component : added) {
    components.push_back(object.Finish(*component).As<Component>());
  }
  return components;
}

void TreeBuilder::FinishAuthoring(GameObject& object) {
  for (Transform* child : std::vector(object.GetTransform().Children())) {
    FinishAuthoring(child->GetGameObject());
  }
  for (Component* component : std::vector(object.mComponents)) {
    if (!component->IsDying()) {
      component->OnAuthored();
    }
  }
}

void TreeBuilder::Release(GameObject& root, Transform* parent, bool worldPositionStays) {
  if (parent != nullptr) {
    root.GetTransform().SetParent(parent, worldPositionStays);
  } else {
    SceneManager::MoveRoot(root, &SceneManager::GetActiveScene());
    root.RefreshActivity();
  }
}

void TreeBuilder::ReleaseChildren(GameObject& holder, Scene& scene) {
  std::vector<GameObject*> roots;
  // SetParent takes the child out of the holder's list, so the loop walks a copy.
  for (Transform* child : std::vector(holder.GetTransform().Children())) {
    child->SetParent(nullptr, false);
    roots.push_back(&child->GetGameObject());
    SceneManager::MoveRoot(*roots.back(), &scene);
  }
  DestroyImmediate(&holder);
  // Activity is refreshed only when all roots are in the scene and the holder is gone.
  GameObject::RefreshActivity(roots);
}

void TreeBuilder::CopyPlacement(const Transform& from, Transform& to) {
  to.mPlacement->position = from.mPlacement->position;
  to.mPlacement->rotation = from.mPlacement->rotation;
  to.mPlacement->scale = from.mPlacement->scale;
  // Writing the fields directly bypasses the setters, so the cached world matrix has to be marked
  // by hand.
  to.MarkWorldStale();
}

}  // namespace gannet
