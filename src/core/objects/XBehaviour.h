#pragma once

#include "core/objects/IXModule.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

// A component bound to a Lua table, whose callbacks follow the component's life. The table's
// "Behaviour" field holds the component while it is bound.
class XBehaviour : public Behaviour, public IXModule {
public:
  // Binds the object's first XBehaviour, or a new one.
  static Ref<XBehaviour> Link(GameObject& obj, const LuaTable& table, bool callawake);

  // The same for one class. Only a proper subclass is added; otherwise the result is null.
  static Ref<XBehaviour> Link(GameObject& obj, const LuaTable& table, const Type& type,
                              bool callawake);

  bool HasScript() const override { return static_cast<bool>(mScriptTable); }
  LuaFunction GetFunction(std::string_view methodName) const override;
  virtual void OnInitFunctions();
  void AttachScript(LuaTable table, bool callawake) override;
  virtual void DetachScript(bool callDestroy);
  LuaTable GetTable() const override { return mScriptTable; }
  LuaTable GetScriptTable() const { return mScriptTable; }

  using Component::GetComponent;
  using Component::GetTransform;

  // A descendant by its "/" path, or null.
  Ref<Transform> GetTransform(std::string_view namePath) const;
  Ref<GameObject> GetObject(std::string_view namePath) const;
  Ref<Component> GetComponent(std::string_view namePath, std::string_view typeName) const;

  template <class T>
  Ref<T> GetComponent(std::string_view namePath) const {
    const Ref<GameObject> object = GetObject(namePath);
    return object ? object->GetComponent<T>() : nullptr;
  }

  void PlayAnimation(std::string_view aniName);

protected:
  void Start() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Component& other) override;
  void OnTriggerExit(Component& other) override;

  LuaTable mScriptTable;
  LuaFunction mAwakeFunction;
  LuaFunction mStartFunction;
  LuaFunction mDestroyFunction;
  LuaFunction mEnableFunction;
  LuaFunction mDisableFunction;
  LuaFunction mTriggerEnterFunction;
  LuaFunction mTriggerExitFunction;

  void ReleaseFunctions();

private:
  static void ClearBehaviourField(const LuaTable& table);
};

}  // namespace gannet
