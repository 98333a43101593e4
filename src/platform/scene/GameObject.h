#pragma once

#include <span>
#include <vector>

#include "platform/types/Object.h"

namespace gannet {

class Component;
class Scene;
class Transform;
struct Placement;

// A node of the scene: a name, a transform and components. It owns its components and children and
// destroys them with itself. Make one with `Create<GameObject>("Name")`; it joins the active scene.
class GameObject final : public Object {
public:
  explicit GameObject(std::string_view name = "GameObject");

  // The first active object with this name, or at the end of this "/" path (from a root when the
  // path starts with "/").
  static Ref<GameObject> Find(std::string_view path);
  static std::vector<Ref<GameObject>> FindWithTag(std::string_view tag);

  Transform& GetTransform() const { return *mTransform; }

  const std::string& GetTag() const { return mTag; }
  void SetTag(std::string_view tag) { mTag = tag; }
  int GetLayer() const { return mLayer; }
  void SetLayer(int layer);

  bool IsActiveSelf() const { return mActiveSelf; }
  bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
  void SetActive(bool active);

  // Null for a template, which is an asset: it is never active and its hooks never run.
  Scene* GetScene() const;
  bool IsTemplate() const { return GetScene() == nullptr; }

  // On an active object the creation and enable hooks run inside the call. Adding a subclass of
  // Transform replaces the transform; references to the old one then mean the new.
  template <class T>
  Ref<T> AddComponent() {
    T* component = new T();
    Adopt(*component);
    return Finish(*component).template As<T>();
  }
  Ref<Component> AddComponent(const Type& type);

  template <class T>
  Ref<T> GetOrAddComponent() {
    Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  // T is a class, a base class or an interface. Searches go depth first and start at this object,
  // and skip inactive objects other than this one unless told otherwise.
  template <class T>
  Ref<T> GetComponent() const {
    return First<T>(Reach::Self, true);
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return First<T>(Reach::Children, includeInactive);
  }
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    return First<T>(Reach::Parents, includeInactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return Every<T>(Reach::Self, true);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return Every<T>(Reach::Children, includeInactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
    return Every<T>(Reach::Parents, includeInactive);
  }

  Ref<Component> GetComponent(const Type& type) const;
  Ref<Component> GetComponent(std::string_view typeName) const;
  std::vector<Ref<Component>> GetComponents(const Type& type) const;
  std::vector<Ref<Component>> GetComponentsInChildren(const Type& type, bool includeInactive) const;
  std::vector<Ref<Component>> GetComponentsInParent(const Type& type, bool includeInactive) const;

  // The transform first, then in the order added. Walk it by index when Lua may run meanwhile.
  const std::vector<Component*>& Components() const { return mComponents; }

private:
  friend class Component;
  friend class SceneManager;
  friend class Transform;
  friend class TreeBuilder;

  enum class Reach { Self, Children, Parents };

  // Shown each component in turn, until it answers true.
  using Visitor = bool (*)(Component& component, void* context);

  GameObject(std::string_view name, Scene* scene);
  ~GameObject() override;

  bool Visit(Reach reach, bool includeInactive, Visitor visitor, void* context) const;
  std::vector<Ref<Component>> Every(const Type& type, Reach reach, bool includeInactive) const;

  template <class T>
  static T* Cast(Component& component) {
    return dynamic_cast<T*>(&component);
  }

  template <class T>
  Ref<T> First(Reach reach, bool includeInactive) const {
    T* found = nullptr;
    Visit(
        reach, includeInactive,
        [](Component& component, void* result) {
          return (*static_cast<T**>(result) = Cast<T>(component)) != nullptr;
        },
        &found);
    return found;
  }

  template <class T>
  std::vector<Ref<T>> Every(Reach reach, bool includeInactive) const {
    std::vector<Ref<T>> found;
    Visit(
        reach, includeInactive,
        [](Component& component, void* result) {
          if (T* match = Cast<T>(component)) {
            static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
          }
          return false;
        },
        &found);
    return found;
  }

  Component& Attach(const Type& type);
  void Adopt(Component& component);
  Ref<Object> Finish(Component& component);
  void ReplaceTransform(Transform& transform);
  static void Discard(Component& component);
  static void RefreshActivity(std::span<GameObject* const> objects);
  void RefreshActivity();
  void SpreadActivity(bool parentActive, std::vector<Component*>& affected);
  void Notify(void (Component::*hook)());
  void Dismantle() override;
  void RunEndHooks(std::vector<Object*>& ended);

  std::unique_ptr<Placement> mPlacement;
  Transform* mTransform = nullptr;
  std::vector<Component*> mComponents;
  Scene* mScene = nullptr;  // of a root
  std::string mTag = "Untagged";
  int mLayer = 0;
  bool mActiveSelf = true;
  bool mActiveInHierarchy = false;
};

// At the end of this frame, or of the frame in which the scaled delay has passed. Null is ignored.
void Destroy(Object* object, float delay = 0);

// A deep copy: the object with its components and descendants and their stored fields, with inner
// references remapped and "(Clone)" after the name. It keeps its local placement under the parent
// unless `worldPositionStays`. Hooks run inside the call, once everything exists.
Ref<GameObject> Instantiate(GameObject& original, Transform* parent = nullptr,
                            bool worldPositionStays = false);

// The object and all below it outlive scene loads. It applies to the root above the object.
void DontDestroyOnLoad(GameObject& object);

}  // namespace gannet
