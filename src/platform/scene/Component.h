#pragma once

#include "platform/scene/GameObject.h"

namespace gannet {

// A part of one scene object, which owns it. Its constructor runs before it has that object, so it
// only sets defaults. The object stays reachable until the frame in which it was destroyed ends.
class Component : public Object {
public:
  GameObject& GetGameObject() const { return *mGameObject; }
  Transform& GetTransform() const { return mGameObject->GetTransform(); }

  // A component goes by the name of its object.
  const std::string& GetName() const override { return mGameObject->GetName(); }
  void SetName(std::string_view name) override { mGameObject->SetName(name); }

  template <class T>
  Ref<T> GetComponent() const {
    return mGameObject->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return mGameObject->GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    return mGameObject->GetComponentInParent<T>(includeInactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return mGameObject->GetComponents<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return mGameObject->GetComponentsInChildren<T>(includeInactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
    return mGameObject->GetComponentsInParent<T>(includeInactive);
  }

protected:
  // It has its object but no stored fields yet: the place to add components that it cannot do
  // without. It also runs on templates and inactive objects.
  virtual void OnAttached() {}

  // A template's text has been read whole: the place for what an editor would have worked out and
  // stored. It does not run for copies.
  virtual void OnAuthored() {}

  // The object, or one above it, has a new parent.
  virtual void OnTransformParentChanged() {}

  // A child was added, removed or moved among its siblings.
  virtual void OnTransformChildrenChanged() {}

  // The object's layer was set.
  virtual void OnLayerChanged() {}

  // After `WatchTransform`: the object's world placement has changed. It comes once, and not again
  // before that placement has been read or `Transform::ListenForMoveAgainst` has been called. It
  // must only set dirty marks.
  virtual void OnTransformChanged() {}
  void WatchTransform();

private:
  friend class Behaviour;
  friend class GameObject;
  friend class Transform;
  friend class TreeBuilder;

  virtual void SyncActivity() {}
  void Dismantle() override;
  void Detach();

  GameObject* mGameObject = nullptr;
};

// Copies the component's object and gives the copy's component.
Ref<Component> InstantiateComponent(Component& original, Transform* parent,
                                    bool worldPositionStays);

template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(T& original,
                                                            Transform* parent = nullptr,
                                                            bool worldPositionStays = false) {
  return InstantiateComponent(original, parent, worldPositionStays).template As<T>();
}

}  // namespace gannet
