/*
 * Passes a component's life events on to functions of the Lua table bound to it. `Link` finds or
 * adds the component, and `AttachScript` stores the table, points it back at the component and
 * looks its callbacks up once, so that later events need no search by name. `DetachScript` and
 * `OnDestroy` end the binding, and both must allow for a script callback that fails or that calls
 * back into the component.
 */
#include "core/objects/XBehaviour.h"

#include "core/XConfig.h"
#include "core/XLog.h"
#include "core/scripting/XLuaClient.h"
#include "platform/anim/clips/Animation.h"
#include "platform/base/Scope.h"

namespace gannet {

Ref<XBehaviour> XBehaviour::Link(GameObject& obj, const LuaTable& table, bool callawake) {
  const Ref<XBehaviour> behaviour = obj.GetOrAddComponent<XBehaviour>();
  behaviour->AttachScript(table, callawake);
  return behaviour;
}

Ref<XBehaviour> XBehaviour::Link(GameObject& obj, const LuaTable& table, const Type& type,
                                 bool callawake) {
  Ref<XBehaviour> behaviour = obj.GetComponent(type).As<XBehaviour>();
  // `XBehaviour` itself is at distance 0, so it is not added here, though one that the object
  // already has is still bound.
  if (!behaviour && type.DistanceTo(TypeOf<XBehaviour>()) > 0) {
    behaviour = obj.AddComponent(type).As<XBehaviour>();
  }
  if (behaviour) {
    behaviour->AttachScript(table, callawake);
  }
  return behaviour;
}

LuaFunction XBehaviour::GetFunction(std::string_view methodName) const {
  return mScriptTable.GetFunction(methodName);
}

// The functions are read once for each binding. One that is replaced in the table afterwards is
// not picked up until another table is attached.
void XBehaviour::OnInitFunctions() {
  mAwakeFunction = GetFunction(XConfig_Script::_awake_ref_);
  mStartFunction = GetFunction(XConfig_Script::_start_ref_);
  mDestroyFunction = GetFunction(XConfig_Script::_onDestroy_ref_);
  mEnableFunction = GetFunction(XConfig_Script::_onEnable_ref_);
  mDisableFunction = GetFunction(XConfig_Script::_onDisable_ref_);
  mTriggerEnterFunction = GetFunction(XConfig_Script::_onTriggerEnter_ref_);
  mTriggerExitFunction = GetFunction(XConfig_Script::_onTriggerExit_ref_);
}

void XBehaviour::AttachScript(LuaTable table, bool callawake) {
  // Attaching the table that is already bound skips the rebinding, so its "onDestroy" does not
  // run, but `callawake` still counts.
  if (!mScriptTable || mScriptTable != table) {
    if (const LuaTable former = mScriptTable) {
      // `mDestroyFunction` still belongs to the former table here, so this must come before
      // `OnInitFunctions` replaces it.
      XLuaClient::CallMethodThen(mDestroyFunction, former, [&] { ClearBehaviourField(former); });
    }
    if (!table) {
      return;
    }
    mScriptTable = table;
    // Set before the awake call, so that the script can already reach its component from there.
    table.Set(XConfig::_SCRIPT_BEHAVIOUR_NAME_, this);
    OnInitFunctions();
  }
  if (callawake) {
    XLuaClient::CallMethod(mAwakeFunction, table);
  }
}

void XBehaviour::DetachScript(bool callDestroy) {
  // Emptied before any script runs, so a nested `DetachScript` from "onDestroy" returns at once,
  // and a table found here later can only be a new binding.
  const LuaTable table = std::exchange(mScriptTable, nullptr);
  if (!table) {
    return;
  }
  // Runs last, also when an exception leaves the method. If "onDestroy" attached a table, the
  // cached functions are that table's and must stay.
  const ScopeExit release([this] {
    if (!mScriptTable) {
      ReleaseFunctions();
    }
  });
  // "onDestroy" may have bound a new table, which keeps the component.
  const auto leave = [&] {
    if (!mScriptTable) {
      ClearBehaviourField(table);
    }
  };
  // Without `callDestroy` an empty function is passed, so that `leave` still has its turn.
  XLuaClient::CallMethodThen(callDestroy ? mDestroyFunction : LuaFunction(), table, leave);
}

void XBehaviour::ClearBehaviourField(const LuaTable& table) {
  table.Set(XConfig::_SCRIPT_BEHAVIOUR_NAME_, nullptr);
}

void XBehaviour::ReleaseFunctions() {
  mAwakeFunction = mStartFunction = mDestroyFunction = mEnableFunction = mDisableFunction = nullptr;
  mTriggerEnterFunction = mTriggerExitFunction = nullptr;
}

Ref<Transform> XBehaviour::GetTransform(std::string_view namePath) const {
  Ref<Transform> found = GetTransform().Find(namePath);
  // A missing node is reported only in debug mode; callers get null either way, and `GetObject`
  // and `GetComponent` hand it on.
  if (!found && XConfig::isDebug) {
    XLog::LogWarning(fmt::format("在 {} 中无法找到节点:{}", GetName(), namePath));
  }
  return found;
}

Ref<GameObject> XBehaviour::GetObject(std::string_view namePath) const {
  const Ref<Transform> found = GetTransform(namePath);
  return found ? &found->GetGameObject() : nullptr;
}

Ref<Component> XBehaviour::GetComponent(std::string_view namePath,
                                        std::string_view typeName) const {
  const Ref<GameObject> object = GetObject(namePath);
  return object ? object->GetComponent(typeName) : nullptr;
}

void XBehaviour::PlayAnimation(std::string_view aniName) {
  if (const Ref<Animation> animation = GetComponent<Animation>()) {
    animation->Play(aniName);
  }
}

void XBehaviour::Start() {
  XLuaClient::CallMethod(mStartFunction, mScriptTable);
}

void XBehaviour::OnDestroy() {
  // The table stays bound while "onDestroy" runs, so the script can still use the component. The
  // handles are dropped on the way out, even after an error.
  const ScopeExit release([this] {
    ReleaseFunctions();
    mScriptTable = nullptr;
  });
  XLuaClient::CallMethodThen(mDestroyFunction, mScriptTable,
                             [this] { ClearBehaviourField(mScriptTable); });
}

void XBehaviour::OnEnable() {
  XLuaClient::CallMethod(mEnableFunction, mScriptTable);
}

void XBehaviour::OnDisable() {
  XLuaClient::CallMethod(mDisableFunction, mScriptTable);
}

void XBehaviour::OnTriggerEnter(Component& other) {
  // The script gets the other side's game object, not the component that was touched.
  XLuaClient::CallMethod(mTriggerEnterFunction, mScriptTable, other.GetGameObject());
}

void XBehaviour::OnTriggerExit(Component& other) {
  XLuaClient::CallMethod(mTriggerExitFunction, mScriptTable, other.GetGameObject());
}

}  // namespace gannet
