/*
 * Keeps the tree of scene objects: finding them, adding and searching components, passing activity
 * down and taking subtrees apart. An object's place in the tree lives in its placement, which its
 * transform shares, so a transform can be replaced without moving the object. Adding a component
 * goes through Adopt, which files or rejects it, and then Finish, which runs its hooks. Changes of
 * activity first set the flags of the whole subtree and then let the components catch up.
 * Destruction runs end hooks from the top down and retires the objects once all hooks are done.
 */
#include "platform/scene/GameObject.h"

#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/types/Converter.h"

namespace gannet {
namespace {

// Shown each active object, depth first, until it answers true.
template <class Visitor>
bool VisitActive(GameObject& object, const Visitor& visitor) {
  // An inactive object hides everything below it, so the walk doesn't descend there.
  return object.IsActiveInHierarchy() &&
         (visitor(object) ||
          std::ranges::any_of(object.GetTransform().Children(), [&](Transform* child) {
            return VisitActive(child->GetGameObject(), visitor);
          }));
}

// Matches the first segment against this object and hands the rest to its children: for "A/B/C",
// object A passes on "B/C". Among children of the same name each is tried until one completes the
// path.
GameObject* MatchPath(GameObject& object, std::string_view path) {
  const size_t slash = path.find('/');
  if (!object.IsActiveInHierarchy() || object.GetName() != path.substr(0, slash)) {
    return nullptr;
  }
  if (slash == std::string_view::npos) {
    return &object;
  }
  for (Transform* child : object.GetTransform().Children()) {
    if (GameObject* found = MatchPath(child->GetGameObject(), path.substr(slash + 1))) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject(std::string_view name) : GameObject(name, &SceneManager::GetActiveScene()) {}

// The initializers rely on the order of the fields, since the component list is built from the
// transform. Without a scene the object starts inactive and joins no root list.
GameObject::GameObject(std::string_view name, Scene* scene)
    : mPlacement(std::make_unique<Placement>()),
      mTransform(new Transform()),
      mComponents{mTransform},
      mActiveInHierarchy(scene != nullptr) {
  SetName(name);
  mTransform->mGameObject = this;
  mTransform->mPlacement = mPlacement.get();
  SceneManager::MoveRoot(*this, scene);
}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Find(std::string_view path) {
  GameObject* found = nullptr;
  for (const Ref<GameObject>& root : SceneManager::Roots()) {
    // A leading slash ties the first segment to a root. Otherwise every active object is tried as
    // the start, so "B/C" also finds A/B/C.
    if (path.starts_with('/')) {
      found = MatchPath(*root, path.substr(1));
    } else {
      VisitActive(*root, [&](GameObject& object) { return (found = MatchPath(object, path)); });
    }
    if (found != nullptr) {
      break;
    }
  }
  return found;
}

std::vector<Ref<GameObject>> GameObject::FindWithTag(std::string_view tag) {
  std::vector<Ref<GameObject>> found;
  for (const Ref<GameObject>& root : SceneManager::Roots()) {
    VisitActive(*root, [&](GameObject& object) {
      if (object.mTag == tag) {
        found.emplace_back(&object);
      }
      return false;
    });
  }
  return found;
}

void GameObject::SetLayer(int layer) {
  if (Layers::Bit(layer) == 0) {
    throw ArgumentException("there is no layer {}", layer);
  }
  if (std::exchange(mLayer, layer) != layer) {
    Notify(&Component::OnLayerChanged);
  }
}

void GameObject::SetActive(bool active) {
  if (std::exchange(mActiveSelf, active) != active) {
    RefreshActivity();
  }
}

Scene* GameObject::GetScene() const {
  // Only the root's scene field counts, so a child's scene is found by climbing.
  return mTransform->GetRoot().GetGameObject().mScene;
}

Ref<Component> GameObject::AddComponent(const Type& type) {
  return Finish(Attach(type)).As<Component>();
}

Component& GameObject::Attach(const Type& type) {
  if (type.create == nullptr || !type.IsA(TypeOf<Component>())) {
    throw ArgumentException("{} is not a component that can be added", type.name);
  }
  // The type test above is what permits this cast.
  auto& component = static_cast<Component&>(*type.create().GetInstance());
  Adopt(component);
  return component;
}

void GameObject::Adopt(Component& component) {
  component.mGameObject = this;
  auto* transform = dynamic_cast<Transform*>(&component);
  // The owner is already set here, but the component is not yet in the list, so a rejected one is
  // retired without leaving a trace in this object.
  if (IsDying()) {
    Discard(component);
    throw InvalidOperationException("\"{}\" is being destroyed and takes no component", GetName());
  }
  if (transform == nullptr) {
    // A transform subclass may replace a plain Transform once. Any other second transform is
    // discarded, and Finish then returns the one in place.
    mComponents.push_back(&component);
  } else if (typeid(*mTransform) == typeid(Transform) && typeid(*transform) != typeid(Transform)) {
    ReplaceTransform(*transform);
  } else {
    Discard(component);
  }
}

// Takes over the old transform's slot among the siblings, so their order holds. TakePlaceOf needs
// the old transform, so the object's own pointers change last.
void GameObject::ReplaceTransform(Transform& transform) {
  transform.mPlacement = mPlacement.get();
  if (GameObject* parent = mPlacement->parent) {
    auto& siblings = parent->mPlacement->children;
    *std::find(siblings.rbegin(), siblings.rend(), mTransform) = &transform;
  }
  transform.TakePlaceOf(*mTransform);
  mComponents.front() = mTransform = &transform;
}

void GameObject::Discard(Component& component) {
  // Marked and retired directly, without Dismantle, because the component never had its attach
  // hook run.
  component.mDying = true;
  component.Retire();
}

Ref<Object> GameObject::Finish(Component& component) {
  if (component.IsDestroyed()) {
    // It was a second transform; the object's own stands for it.
    return mTransform;
  }
  component.OnAttached();
  component.SyncActivity();
  return &component;
}

// A true answer from the visitor ends the whole search. The activity of the starting object is not
// tested. Below it, an inactive child cuts off its subtree; above it, an inactive parent is
// skipped and the climb goes on.
bool GameObject::Visit(Reach reach, bool includeInactive, Visitor visitor, void* context) const {
  for (Component* component : mComponents) {
    if (!component->IsDestroyed() && visitor(*component, context)) {
      return true;
    }
  }
  if (reach == Reach::Children) {
    for (Transform* child : mPlacement->children) {
      const GameObject& object = child->GetGameObject();
      if ((includeInactive || object.mActiveSelf) &&
          object.Visit(reach, includeInactive, visitor, context)) {
        return true;
      }
    }
  } else if (reach == Reach::Parents) {
    for (GameObject* above = mPlacement->parent; above; above = above->mPlacement->parent) {
      // Reach::Self keeps each ancestor from climbing again by itself.
      if ((includeInactive || above->mActiveSelf) &&
          above->Visit(Reach::Self, true, visitor, context)) {
        return true;
      }
    }
  }
  return false;
}

std::vector<Ref<Component>> GameObject::Every(const Type& type, Reach reach,
                                              bool includeInactive) const {
  std::vector<Ref<Component>> found = Every<Component>(reach, includeInactive);
  std::erase_if(found, [&](const Ref<Component>& component) {
    // A type without an instance test matches nothing, so the result is then empty.
    return type.isInstance == nullptr || !type.isInstance(*component);
  });
  return found;
}

Ref<Component> GameObject::GetComponent(const Type& type) const {
  for (Component* component : mComponents) {
    if (!component->IsDestroyed() && type.isInstance != nullptr && type.isInstance(*component)) {
      return component;
    }
  }
  return nullptr;
}

Ref<Component> GameObject::GetComponent(std::string_view typeName) const {
  const Type* type = Type::Find(typeName);
  return type != nullptr ? GetComponent(*type) : nullptr;
}

std::vector<Ref<Component>> GameObject::GetComponents(const Type& type) const {
  return Every(type, Reach::Self, true);
}

std::vector<Ref<Component>> GameObject::GetComponentsInChildren(const Type& type,
                                                                bool includeInactive) const {
  return Every(type, Reach::Children, includeInactive);
}

std::vector<Ref<Component>> GameObject::GetComponentsInParent(const Type& type,
                                                              bool includeInactive) const {
  return Every(type, Reach::Parents, includeInactive);
}

void GameObject::RefreshActivity() {
  RefreshActivity(std::array{this});
}

// Every flag is right before the first hook runs. Nested calls stack their components on one list.
void GameObject::RefreshActivity(std::span<GameObject* const> objects) {
  struct Pending {
    std::vector<Component*> components;
  };
  std::vector<Component*>& affected = Immortal<Pending>().components;
  // Marks where this call's part begins. If an outer call has listed 3 components, a nested one
  // works from index 3 and cuts the list back to 3, even when an exception leaves it.
  const size_t first = affected.size();
  const ScopeExit pop([&] { affected.resize(first); });
  for (GameObject* object : objects) {
    const GameObject* parent = object->mPlacement->parent;
    // For a root, being in a scene stands in for an active parent; a template root has no scene
    // and stays inactive.
    object->SpreadActivity(parent ? parent->mActiveInHierarchy : object->mScene != nullptr,
                           affected);
  }
  // Walked by index because a hook may change activity again, and that nested call can reallocate
  // the shared list.
  for (size_t i = first; i < affected.size(); ++i) {
    affected[i]->SyncActivity();
  }
}

void GameObject::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
  const bool active = parentActive && mActiveSelf && !IsDying();
  // If the flag doesn't change, nothing below can change either. A child switched off by itself
  // stays false when its parent is switched off, and its subtree is skipped.
  if (std::exchange(mActiveInHierarchy, active) == active) {
    return;
  }
  affected.insert(affected.end(), mComponents.begin(), mComponents.end());
  for (Transform* child : mPlacement->children) {
    child->GetGameObject().SpreadActivity(active, affected);
  }
}

void GameObject::Notify(void (Component::*hook)()) {
  // The index and the size are read afresh each time, since a hook may add components.
  for (size_t i = 0; i < mComponents.size(); ++i) {
    if (Component* component = mComponents[i]; !component->IsDying()) {
      LogExceptions([&] { (component->*hook)(); });
    }
  }
}

// All references into the tree hold until its last hook has run.
void GameObject::Dismantle() {
  // Once the object is marked as dying it counts as inactive, so the subtree's components sync to
  // that before their end hooks run.
  RefreshActivity();
  std::vector<Object*> ended;
  RunEndHooks(ended);
  GameObject* parent = mPlacement->parent;
  mTransform->Unlink();
  // The list holds this object's components and everything below it, but not the object itself.
  for (Object* object : ended) {
    object->Retire();
  }
  if (parent != nullptr) {
    parent->mTransform->NotifyChildrenChanged();
  }
}

// Parents come first, so that their hooks can still move children to safety.
void GameObject::RunEndHooks(std::vector<Object*>& ended) {
  for (size_t i = 0; i < mComponents.size(); ++i) {
    // Setting the flag while testing it ends each component once, even if a hook leads back here.
    if (Component* component = mComponents[i]; !std::exchange(component->mDying, true)) {
      ended.push_back(component);
      component->Dismantle();
    }
  }
  // A copy, since hooks may rearrange the children. The test below passes over a child that has
  // moved to another parent or is already dying.
  for (Transform* transform : std::vector(mPlacement->children)) {
    GameObject& child = transform->GetGameObject();
    if (child.mPlacement->parent == this && !std::exchange(child.mDying, true)) {
      child.RunEndHooks(ended);
      // Added after its components and descendants, so a child object retires later than they do.
      ended.push_back(&child);
    }
  }
}

void DontDestroyOnLoad(GameObject& object) {
  if (!object.IsTemplate()) {
    SceneManager::MoveRoot(object.GetTransform().GetRoot().GetGameObject(),
                           &SceneManager::KeptScene());
  }
}

}  // namespace gannet
