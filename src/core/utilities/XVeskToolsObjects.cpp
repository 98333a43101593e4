/*
 * Creates, copies and destroys objects and finds, adds or resets what hangs on them. The copying
 * overloads build on one another: a name or placement is put on the original for the length of the
 * call, Copy picks the way to clone by the runtime type, and guards then give the original its own
 * values back. SceneObjectOf tells several of these methods whether they deal with a scene object
 * or something else. Lookups that find nothing return null or an empty list, so callers must check
 * the result.
 */
#include "core/XConfig.h"
#include "core/XLog.h"
#include "core/scripting/XLuaClient.h"
#include "core/startup/XSystemInfo.h"
#include "core/utilities/XVeskTools.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Resources.h"
#include "platform/base/Scope.h"
#include "platform/host/Application.h"
#include "platform/render/materials/Material.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"

namespace gannet {
namespace {

// The scene object that it is, or is a part of. Null for an asset.
GameObject* SceneObjectOf(Object* object) {
  // A component answers with its owner, so that a call on either one acts on the whole object. A
  // null argument fails both casts and comes back as null.
  auto* component = dynamic_cast<Component*>(object);
  return component != nullptr ? &component->GetGameObject() : dynamic_cast<GameObject*>(object);
}

// The runtime type decides how the copy is made, since each kind has its own call. A type outside
// these three throws, so a new copyable kind needs a branch here.
Ref<Object> Copy(Object& original) {
  if (auto* object = dynamic_cast<GameObject*>(&original)) {
    return Instantiate(*object);
  }
  if (auto* component = dynamic_cast<Component*>(&original)) {
    return Instantiate(*component);
  }
  if (auto* material = dynamic_cast<Material*>(&original)) {
    return material->Clone();
  }
  throw ArgumentException("a {} cannot be copied", original.GetClass().name);
}

// The copy's hooks run inside the call, and must see its name.
template <class Function>
Ref<Object> WhileNamed(Object* object, std::string_view name, Function copy) {
  if (object == nullptr) {
    return nullptr;
  }
  // The old name is captured before the rename and put back when the scope ends, also when the
  // copy throws. The copy is made before that, under the given name.
  const ScopeExit restore([object, own = object->GetName()] { object->SetName(own); });
  object->SetName(name);
  return copy();
}

void Place(Transform* transform, Vector3 position, Quaternion rotation) {
  if (transform != nullptr) {
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
  }
}

Ref<Component> FirstOf(const std::vector<Ref<Component>>& components) {
  return components.empty() ? nullptr : components.front();
}

}  // namespace

Ref<GameObject> XVeskTools::CreateGameObject(std::string_view name, bool dontDestory) {
  const Ref<GameObject> object = CreateGameObject(dontDestory);
  object->SetName(name);
  return object;
}

Ref<GameObject> XVeskTools::CreateGameObject(bool dontDestory) {
  const Ref<GameObject> object = Create<GameObject>();
  if (dontDestory) {
    DontDestroyOnLoad(object);
  }
  return object;
}

void XVeskTools::DontDestroyOnLoad(Object* obj) {
  if (GameObject* object = SceneObjectOf(obj)) {
    gannet::DontDestroyOnLoad(*object);
  }
}

Ref<Object> XVeskTools::Instantiate(Object* obj) {
  return obj != nullptr ? Copy(*obj) : nullptr;
}

Ref<Object> XVeskTools::Instantiate(Object* obj, Vector3 pos, Quaternion rot) {
  const GameObject* object = SceneObjectOf(obj);
  // Without a scene object there is nothing to place, so an asset such as a material is copied and
  // pos and rot go unused.
  if (object == nullptr) {
    return Instantiate(obj);
  }
  // A copy takes the original's local placement, and its hooks must find it in its place already.
  const Ref<Transform> original = &object->GetTransform();
  // This must stand before the move below, because it reads the placement to restore. Called with
  // a name too, the name is set first and restored last.
  const ScopeExit restore(
      [original, position = original->GetLocalPosition(), rotation = original->GetLocalRotation()] {
        Place(original, position, rotation);
      });
  Place(original, pos, rot);
  return Instantiate(obj);
}

Ref<Object> XVeskTools::Instantiate(Object* obj, std::string_view name) {
  return WhileNamed(obj, name, [&] { return Instantiate(obj); });
}

Ref<Object> XVeskTools::Instantiate(Object* obj, std::string_view name, Vector3 pos,
                                    Quaternion rot) {
  return WhileNamed(obj, name, [&] { return Instantiate(obj, pos, rot); });
}

void XVeskTools::DeleteChildObjects(Transform* trans) {
  if (trans == nullptr) {
    return;
  }
  for (const Transform* child : trans->Children()) {
    Destroy(&child->GetGameObject());
  }
}

void XVeskTools::DeleteChildObjects(GameObject* gobj) {
  DeleteChildObjects(gobj != nullptr ? &gobj->GetTransform() : nullptr);
}

void XVeskTools::DeleteObjImmediate(Object* obj, bool isUnloadRes) {
  const GameObject* object = SceneObjectOf(obj);
  // A template is refused unless the caller sets isUnloadRes. Objects that are neither a component
  // nor a game object skip this check.
  if (object != nullptr && object->IsTemplate() && !isUnloadRes) {
    throw InvalidOperationException("\"{}\" is an asset, which others may be using",
                                    obj->GetName());
  }
  if (XSystemInfo::targetPlatform == XSystemInfo::PlatformName::Ios) {
    Destroy(obj);
  } else {
    DestroyImmediate(obj);
  }
}

void XVeskTools::UnloadAsset(Object* o) {
  auto* asset = dynamic_cast<Asset*>(o);
  // Bundles are left alone here, so a caller can pass an object of unknown kind without unloading
  // a bundle.
  if (asset != nullptr && dynamic_cast<AssetBundle*>(o) == nullptr) {
    Resources::UnloadAsset(asset);
  }
}

// Native objects go with their last holder, and Lua's dead values are the holders that linger.
void XVeskTools::Gc() {
  if (LuaState* state = XLuaClient::GetMainState()) {
    state->CollectGarbage();
  }
}

void XVeskTools::QuitApp() {
  Application::Quit();
}

Ref<Component> XVeskTools::TryAddComponent(GameObject& o, const Type& classType) {
  // A component already there is handed back, so repeated calls do not stack up copies.
  const Ref<Component> found = o.GetComponent(classType);
  return found ? found : o.AddComponent(classType);
}

Ref<Component> XVeskTools::TryAddComponent(Transform* parent, std::string_view path,
                                           const Type& classType, float x, float y, float z) {
  if (parent == nullptr) {
    return nullptr;
  }
  Ref<GameObject> object = GetObject(*parent, path);
  // A missing object becomes one new direct child of parent, with the path as its name. Found or
  // new, it is then moved to x, y, z and switched on.
  if (!object) {
    object = Create<GameObject>(path);
    object->GetTransform().SetParent(parent, false);
  }
  object->GetTransform().SetLocalPosition({x, y, z});
  object->SetActive(true);
  return TryAddComponent(*object, classType);
}

Ref<Component> XVeskTools::AddOnlyComponent(GameObject& obj, const Type& type) {
  // Unlike TryAddComponent, this does not return the component that was there: it is given to
  // Destroy and a new one takes its place.
  Destroy(obj.GetComponent(type));
  return obj.AddComponent(type);
}

Ref<Component> XVeskTools::FindComponent(const Type& t) {
  return FirstOf(FindComponents(t));
}

std::vector<Ref<Component>> XVeskTools::FindComponents(const Type& t) {
  // Components of all kinds are collected first and then filtered by their runtime class, so the
  // cost grows with the scene and not with the matches. FindComponent pays the same for its single
  // result.
  std::vector<Ref<Component>> found = FindObjectsOfType<Component>();
  std::erase_if(found,
                [&](const Ref<Component>& component) { return !component->GetClass().IsA(t); });
  return found;
}

std::vector<Ref<Component>> XVeskTools::GetComponentsInChild(Transform& target, const Type& type,
                                                             bool includeInactive) {
  return GetComponentsInChild(target.GetGameObject(), type, includeInactive);
}

std::vector<Ref<Component>> XVeskTools::GetComponentsInChild(GameObject& target, const Type& type,
                                                             bool includeInactive) {
  return target.GetComponentsInChildren(type, includeInactive);
}

Ref<Component> XVeskTools::GetComponentInChild(GameObject& obj, const Type& type) {
  return FirstOf(obj.GetComponentsInChildren(type, false));
}

Ref<Component> XVeskTools::GetComponentInParent(GameObject& obj, const Type& type) {
  return FirstOf(obj.GetComponentsInParent(type, false));
}

void XVeskTools::ToInitTransform(Transform& trans) {
  trans.SetLocalPosition(Vector3(0));
  trans.SetLocalRotation({});
  trans.SetLocalScale(Vector3(1));
}

Ref<GameObject> XVeskTools::GetObject(Transform& target, std::string_view namePath) {
  const Ref<Transform> found = target.Find(namePath);
  return found ? &found->GetGameObject() : nullptr;
}

Ref<Component> XVeskTools::GetComponent(Transform& target, std::string_view namePath,
                                        std::string_view typeName) {
  // Debug mode adds a log entry for a missing node. The result is null either way, since the
  // lookup below gives null for a path that leads nowhere.
  if (XConfig::isDebug && !target.Find(namePath)) {
    XLog::LogError(fmt::format("在 {} 中无法找到节点:{}", target.GetName(), namePath));
    return nullptr;
  }
  return GetComponent(target.GetGameObject(), namePath, typeName);
}

Ref<Component> XVeskTools::GetComponent(GameObject& target, std::string_view namePath,
                                        std::string_view typeName) {
  const Ref<GameObject> object = GetObject(target, namePath);
  return object ? object->GetComponent(typeName) : nullptr;
}

void XVeskTools::SetLayer(GameObject* go, int layer) {
  if (go == nullptr) {
    return;
  }
  for (const Ref<Transform>& each : go->GetComponentsInChildren<Transform>(true)) {
    if (each && each->GetGameObject().GetLayer() != layer) {
      each->GetGameObject().SetLayer(layer);
    }
  }
}

void XVeskTools::SetLayer(GameObject* go, std::string_view layerName) {
  SetLayer(go, Layers::NameToLayer(layerName));
}

}  // namespace gannet
