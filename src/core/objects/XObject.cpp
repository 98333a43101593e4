/*
 * Keeps the named objects of the program and drives them by frame updates, messages and resets.
 * The pool finds an object by name, while the list sets the order of the walks. Unregistering
 * frees the name at once but only marks the object, which stays on the list until the end of the
 * next `Update`, so walks in progress do not shift. Callbacks may register or unregister objects
 * at any point.
 */
#include "core/objects/XObject.h"

#include <algorithm>
#include "core/XConfig.h"
#include "core/XLog.h"
#include "platform/base/Console.h"
#include "platform/base/StringMap.h"

namespace gannet {
namespace {

constexpr XLog::LogType CATEGORY = XLog::LogType::Object;

struct Registry {
  StringMap<std::shared_ptr<XObject>> sObjectPool;
  std::vector<std::shared_ptr<XObject>> sObjectList;
  bool sHasRemoved = false;
  int64_t sObjectID = 0;
};

Registry& All() {
  return Immortal<Registry>();
}

// Objects appended meanwhile are reached in the same walk.
template <class Step>
void Walk(const Step& step) {
  // The size is read again at each step and the entry is copied, because a step may grow the list,
  // which can move its storage, or drop the object.
  for (size_t i = 0; i < All().sObjectList.size(); ++i) {
    const std::shared_ptr<XObject> object = All().sObjectList[i];
    step(*object);
  }
}

}  // namespace

bool XObject::_Register(std::string_view name, XObject& obj) {
  Registry& all = All();
  // Nameless objects are called "0", "1" and so on. The number is used up even if the registration
  // then fails.
  const std::string key = name.empty() ? std::to_string(all.sObjectID++) : std::string(name);
  if (all.sObjectPool.contains(key)) {
    XLog::LogError(key + "名字重复,已经存在同名Module!", CATEGORY);
    return false;
  }
  const std::shared_ptr<XObject> shared = Share(&obj);
  // The object is not in the pool yet, so a refusal leaves nothing to undo, and `GetObject` does
  // not find it by this name during the callback.
  if (!obj.OnRegister(key)) {
    XLog::LogError(key + "已经注册,不能重复注册!", CATEGORY);
    return false;
  }
  all.sObjectPool[key] = shared;
  // An object that is registered again before the sweep in `Update` is still on the list; a second
  // entry would update it twice a frame.
  if (std::ranges::find(all.sObjectList, shared) == all.sObjectList.end()) {
    all.sObjectList.push_back(shared);
  }
  if (XConfig::isDebugAssets) {
    XLog::Log("!!!!!!!!! Module : " + key + "注册成功!!", CATEGORY);
  }
  return true;
}

void XObject::_Unregister(std::string_view name) {
  const std::shared_ptr<XObject> object = GetObject(name);
  if (!object) {
    return;
  }
  // `name` is only a view, and the callback runs before its last use, so the text is copied.
  const std::string key(name);
  {
    // An error in a script's "onRemove" must not leave the name taken.
    const ScopeExit remove([&] {
      object->mIsRemoved = true;
      // The callback may have freed the name and given it to another object, which must keep it.
      if (GetObject(key) == object) {
        All().sObjectPool.erase(key);
      }
      All().sHasRemoved = true;
    });
    object->OnUnregister();
  }
  if (XConfig::isDebug) {
    XLog::Log("xxxxx 反注册 Module : " + key, CATEGORY);
  }
}

std::shared_ptr<XObject> XObject::GetObject(std::string_view name) {
  const auto* found = Find(All().sObjectPool, name);
  return found != nullptr ? *found : nullptr;
}

void XObject::SendMessage(std::string_view objName, Args parms) {
  // The temporary `shared_ptr` lives until the call ends, so the object survives even if its
  // handler unregisters it.
  SendMessage(GetObject(objName).get(), parms);
}

void XObject::SendMessage(XObject* obj, Args parms) {
  if (obj != nullptr && !obj->IsRemoved()) {
    obj->OnMessage(parms);
  }
}

void XObject::ResetAll() {
  Walk([](XObject& object) { object.OnReset(); });
}

void XObject::ClearAll() {
  if (XConfig::isDebug) {
    XLog::Log(fmt::format("释放了 {} 个Module", All().sObjectPool.size()), CATEGORY);
  }
  Walk([](XObject& object) {
    if (XConfig::isDebug) {
      XLog::Log("释放 " + object.GetName(), CATEGORY);
    }
    // One object's error is logged and the rest are still deleted.
    LogExceptions([&] { object.DeleteObject(); });
  });
  // The objects may reach for the registry as they go.
  const auto pool = std::exchange(All().sObjectPool, {});
  const auto list = std::exchange(All().sObjectList, {});
}

void XObject::Update(float deltaTime, float unscaleDtTime) {
  Walk([&](XObject& object) {
    // The error is caught for each object, so one failing script does not cost the others their
    // update.
    try {
      if (!object.IsRemoved()) {
        object.OnUpdate(deltaTime, unscaleDtTime);
      }
    } catch (const std::exception& error) {
      XLog::LogError(error, CATEGORY);
    }
  });
  if (std::exchange(All().sHasRemoved, false)) {
    // The copy holds the removed objects until the list is whole again, so their destructors do
    // not run in the middle of `erase_if`.
    const auto before = All().sObjectList;
    std::erase_if(All().sObjectList, [](const auto& object) { return object->IsRemoved(); });
  }
}

void XObject::LateUpdate(float deltaTime, float unscaleDtTime) {
  Walk([&](XObject& object) {
    if (!object.IsRemoved()) {
      object.OnLateUpdate(deltaTime, unscaleDtTime);
    }
  });
}

void XObject::Unregister() {
  if (IsRegister()) {
    Unregister(*this);
  }
}

bool XObject::OnRegister(std::string_view name) {
  mName = name;
  // This lets an object that was unregistered be used again; an override has to set both fields as
  // well.
  mIsRemoved = false;
  return true;
}

void XObject::DeleteObject() {
  // `OnDeleted` comes first, while a registered object can still be found by its name.
  OnDeleted();
  Unregister();
}

}  // namespace gannet
