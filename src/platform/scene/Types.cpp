/*
 * Describes the scene classes to a TypeRegistry under their `Engine.` names. RegisterSceneTypes is
 * the way in and runs one helper for each larger group: objects and behaviours, transforms,
 * timing, events. An entry binds a function directly, or goes through a lambda where an overload
 * must be chosen, an argument left out or a result reworked. `Defaults` belongs to the entry just
 * before it and fills that entry's last parameters, so the two must stay together when entries are
 * moved.
 */
#include "platform/scene/Types.h"

#include "platform/scene/Behaviour.h"
#include "platform/scene/Event.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

using Components = std::vector<Ref<Component>>;

// With this pair of overloads DescribeLookups can be written once: an object stands for itself, a
// component for the object it belongs to.
GameObject& ObjectOf(GameObject& object) {
  return object;
}

GameObject& ObjectOf(Component& component) {
  return component.GetGameObject();
}

// An empty list gives a null reference, so a search without a match does not raise.
Ref<Component> FirstOf(const Components& components) {
  return components.empty() ? nullptr : components.front();
}

Components FindAll(const Type& type) {
  // The class is known only at run time, while the template needs a type at compile time. So the
  // search collects by the broad type Component and the next step drops what does not match. The
  // cost follows the number of components collected, not the number of matches, and
  // FindObjectOfType pays it in full for a single result.
  Components found = FindObjectsOfType<Component>();
  std::erase_if(found, [&](const Ref<Component>& one) { return !one->GetClass().IsA(type); });
  return found;
}

// What an object and its components both offer.
template <class C>
ClassBuilder<C> DescribeLookups(ClassBuilder<C> builder) {
  // The lookups and `tag` go through ObjectOf, so on a component they act on its object: a tag set
  // through one component is read back through every other component of that object.
  return builder.Property("gameObject", [](C& self) { return &ObjectOf(self); })
      .Property("transform", [](C& self) { return &self.GetTransform(); })
      .Property(
          "tag", [](C& self) { return ObjectOf(self).GetTag(); },
          [](C& self, std::string_view tag) { ObjectOf(self).SetTag(tag); })
      .Method("GetComponent",
              [](C& self, const Type& type) { return ObjectOf(self).GetComponent(type); })
      .Method("GetComponent",
              [](C& self, std::string_view name) { return ObjectOf(self).GetComponent(name); })
      .Method("GetComponents",
              [](C& self, const Type& type) { return ObjectOf(self).GetComponents(type); })
      .Method("GetComponentsInChildren",
              [](C& self, const Type& type, bool includeInactive) {
                return ObjectOf(self).GetComponentsInChildren(type, includeInactive);
              })
      .Defaults(false)
      .Method("GetComponentInChildren",
              [](C& self, const Type& type, bool includeInactive) {
                // The whole list is built and its front kept, so the order of
                // GetComponentsInChildren decides which match wins. GetComponentInParent works the
                // same way with the list of the parents.
                return FirstOf(ObjectOf(self).GetComponentsInChildren(type, includeInactive));
              })
      .Defaults(false)
      .Method("GetComponentInParent",
              [](C& self, const Type& type, bool includeInactive) {
                return FirstOf(ObjectOf(self).GetComponentsInParent(type, includeInactive));
              })
      .Defaults(false);
}

void DescribeObjects(TypeRegistry& types) {
  // Instantiate is described twice under one name, for an object and for a component. Both entries
  // default `stays` to false, whereas SetParent in DescribeTransform defaults to true, so the two
  // calls treat a parent given alone differently.
  types.Class<Object>("Engine.Object")
      .Static("Destroy", &Destroy)
      .Defaults(0)
      .Static("DestroyImmediate", &DestroyImmediate)
      .Static("DontDestroyOnLoad", &DontDestroyOnLoad)
      .Static("Instantiate", [](GameObject& original, Transform* parent,
                                bool stays) { return Instantiate(original, parent, stays); })
      .Defaults(nullptr, false)
      .Static("Instantiate", &InstantiateComponent)
      .Defaults(nullptr, false)
      .Static("FindObjectsOfType", &FindAll)
      .Static("FindObjectOfType", [](const Type& type) { return FirstOf(FindAll(type)); });

  // `activeSelf` and `activeInHierarchy` have getters alone; the state is changed through
  // SetActive, the one entry here that carries the Listener flag besides Lua.
  DescribeLookups(types.Class<GameObject, Object>("Engine.GameObject"))
      .New<std::string_view>()
      .Defaults("GameObject")
      .Static("Find", &GameObject::Find)
      .Static("FindGameObjectsWithTag", &GameObject::FindWithTag)
      .Property("layer", &GameObject::GetLayer, &GameObject::SetLayer)
      .Property("activeSelf", &GameObject::IsActiveSelf)
      .Property("activeInHierarchy", &GameObject::IsActiveInHierarchy)
      .Method("SetActive", &GameObject::SetActive, Lua | Listener)
      .Method("AddComponent",
              [](GameObject& self, const Type& type) { return self.AddComponent(type); })
      .Method("AddComponent", [](GameObject& self, std::string_view name) {
        const Type* type = Type::Find(name);
        // A `throw` operand has no type of its own, so the whole expression takes the type of the
        // AddComponent call. An unknown class name raises and leaves the object as it was.
        return type ? self.AddComponent(*type) : throw ArgumentException("no class \"{}\"", name);
      });

  DescribeLookups(types.Class<Component, Object>("Engine.Component"));
  // StopCoroutine is overloaded, so Pick selects the version that takes a Task.
  types.Class<Behaviour, Component>("Engine.Behaviour")
      .Property("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled, Lua | Stored)
      .Property("isActiveAndEnabled", &Behaviour::IsActiveAndEnabled)
      .Method("StartCoroutine",
              [](Behaviour& self, Task task) { return self.StartCoroutine(task); })
      .Method("StopCoroutine", Pick<const Task&>(&Behaviour::StopCoroutine))
      .Method("StopAllCoroutines", &Behaviour::StopAllCoroutines);
}

void DescribeTransform(TypeRegistry& types) {
  using T = Transform;
  // Translate and Rotate below take a Space and have Space::Self as their default, so the enum is
  // described ahead of the class.
  types.Enum<Space>("Engine.Space", {{"World", Space::World}, {"Self", Space::Self}});
  // A C++ default argument is not part of a member function pointer. That is why assigning
  // `parent` uses a lambda, which gets worldPositionStays as true from the declaration, and why
  // `Defaults` repeats true, Space::Self and UP; these must be kept in step with Transform.h. The
  // local values carry the Stored flag. `position`, `rotation` and `eulerAngles` do not, as they
  // follow from the local values and the parents: local x 2 under an unrotated, unscaled root at x
  // 10 reads as position x 12.
  types.Class<T, Component>("Engine.Transform")
      .Property("parent", &T::GetParent, [](T& self, T* parent) { self.SetParent(parent); })
      .Property("root", &T::GetRoot)
      .Property("childCount", &T::GetChildCount)
      .Property("localPosition", &T::GetLocalPosition, &T::SetLocalPosition, Lua | Stored)
      .Property("localRotation", &T::GetLocalRotation, &T::SetLocalRotation, Lua | Stored)
      .Property("localEulerAngles", &T::GetLocalEulerAngles, &T::SetLocalEulerAngles, Lua | Stored)
      .Property("localScale", &T::GetLocalScale, &T::SetLocalScale, Lua | Stored)
      .Property("position", &T::GetPosition, &T::SetPosition)
      .Property("rotation", &T::GetRotation, &T::SetRotation)
      .Property("eulerAngles", &T::GetEulerAngles, &T::SetEulerAngles)
      .Property("lossyScale", &T::GetLossyScale)
      .Property("right", &T::GetRight)
      .Property("up", &T::GetUp)
      .Property("forward", &T::GetForward, &T::SetForward)
      .Method("SetParent", &T::SetParent)
      .Defaults(true)
      .Method("GetChild", &T::GetChild)
      .Method("Find", &T::Find)
      .Method("IsChildOf", &T::IsChildOf)
      .Method("GetSiblingIndex", &T::GetSiblingIndex)
      .Method("SetSiblingIndex", &T::SetSiblingIndex)
      .Method("SetAsFirstSibling", &T::SetAsFirstSibling)
      .Method("SetAsLastSibling", &T::SetAsLastSibling)
      .Method("Translate", &T::Translate)
      .Defaults(Space::Self)
      .Method("Rotate", &T::Rotate)
      .Defaults(Space::Self)
      .Method("RotateAround", &T::RotateAround)
      .Method("LookAt", &T::LookAt)
      .Defaults(UP)
      .Method("TransformPoint", &T::TransformPoint)
      .Method("TransformDirection", &T::TransformDirection)
      .Method("InverseTransformPoint", &T::InverseTransformPoint)
      .Method("InverseTransformDirection", &T::InverseTransformDirection);
}

void DescribeTiming(TypeRegistry& types) {
  // `timeScale` is the one entry with a setter; the other times and the frame count can only be
  // read.
  types.Statics("Engine.Time")
      .StaticProperty("deltaTime", &Time::DeltaTime)
      .StaticProperty("unscaledDeltaTime", &Time::UnscaledDeltaTime)
      .StaticProperty("fixedDeltaTime", &Time::FixedDeltaTime)
      .StaticProperty("time", &Time::Now)
      .StaticProperty("unscaledTime", &Time::Unscaled)
      .StaticProperty("timeSinceLevelLoad", &Time::SinceLevelLoad)
      .StaticProperty("realtimeSinceStartup", &Time::RealtimeSinceStartup)
      .StaticProperty("frameCount", &Time::FrameCount)
      .StaticProperty("timeScale", &Time::GetTimeScale, &Time::SetTimeScale);
  types.Class<AsyncOperation, Bindable>("Engine.AsyncOperation")
      .Property("isDone", &AsyncOperation::IsDone)
      .Property("progress", &AsyncOperation::GetProgress);
  types.Class<TaskState, Bindable>("Engine.Task").Property("isDone", [](TaskState& self) {
    // IsDone is asked of a Task, so a temporary one is made that shares ownership of the state for
    // the length of the call.
    return Task(Share(&self)).IsDone();
  });
}

void DescribeEvents(TypeRegistry& types) {
  // These fields are flagged Stored without Lua, unlike `enabled` or `localPosition`, which carry
  // both.
  types.Struct<StoredListener>("Engine.StoredListener")
      .Hidden()
      .Field("target", &StoredListener::target, Stored)
      .Field("call", &StoredListener::call, Stored)
      .Field("argument", &StoredListener::argument, Stored);
  types.Class<EventListeners, Bindable>("Engine.Event")
      .Field("stored", &EventListeners::stored, Stored)
      .Shorthand("stored")
      .Method("AddListener", &EventListeners::AddListener)
      .Method("RemoveListener", &EventListeners::RemoveListener)
      .Method("RemoveAllListeners", &EventListeners::RemoveAllListeners)
      .Method("Invoke", &EventListeners::Invoke);
}

}  // namespace

void RegisterSceneTypes(TypeRegistry& types) {
  // This call comes first, so Component is described before DescribeTransform names it as the base
  // of Transform.
  DescribeObjects(types);
  DescribeTransform(types);
  DescribeTiming(types);
  DescribeEvents(types);
  types.Statics("Engine.Layers")
      .Static("NameToLayer", &Layers::NameToLayer)
      .Static("LayerToName", &Layers::LayerToName)
      .Static("Mask", &Layers::Mask);
  types.Enum<LoadSceneMode>("Engine.LoadSceneMode", {{"Single", LoadSceneMode::Single},
                                                     {"Additive", LoadSceneMode::Additive}});
  types.Statics("Engine.SceneManager").StaticProperty("activeSceneName", [] {
    // The lambda returns by value, so the caller gets a copy of the name and no reference into the
    // scene.
    return SceneManager::GetActiveScene().name;
  });
}

}  // namespace gannet
