#pragma once

#include "platform/base/Scope.h"
#include "platform/types/Value.h"

namespace gannet {

enum XObjectType : int {
  _ObjectType_Object = 1,
  _ObjectType_Module = 2,
  _ObjectType_UIBase = 4,
  _ObjectType_SystemBase = 8,
};

// What a member of the registry offers.
class IXObject {
public:
  virtual const std::string& GetName() const = 0;
  virtual int GetXType() const = 0;
  virtual void OnUpdate(float dtTime, float unscaleDtTime) = 0;
  virtual void OnLateUpdate(float dtTime, float unscaleDtTime) = 0;
  virtual bool OnRegister(std::string_view name) = 0;
  virtual void OnUnregister() = 0;
  virtual void OnMessage(Args parms) = 0;
  virtual void OnReset() = 0;
  virtual void DeleteObject() = 0;
  virtual bool IsRemoved() const = 0;

protected:
  ~IXObject() = default;
};

// The base of every core service, and through its statics the registry that updates them once a
// frame in the order of registration. Make instances with std::make_shared; the registry shares
// them from registration until the sweep after their removal. Main thread only.
class XObject : public Bindable, public IXObject {
public:
  // An empty name stands for the next automatic one.
  static bool _Register(std::string_view name, XObject& obj);
  static void _Unregister(std::string_view name);
  static void Unregister(XObject& obj) { _Unregister(obj.GetName()); }

  static std::shared_ptr<XObject> GetObject(std::string_view name);

  // Creates and registers a T when the name is free. An object of another class raises.
  template <class T>
  static std::shared_ptr<T> GetObject(std::string_view name) {
    std::shared_ptr<XObject> found = GetObject(name);
    if (!found) {
      found = std::make_shared<T>();
      _Register(name, *found);
    }
    if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(found)) {
      return typed;
    }
    throw InvalidCastException("the registered object \"{}\" is of another class", name);
  }

  static void SendMessage(std::string_view objName, Args parms);
  static void SendMessage(XObject* obj, Args parms);
  static void ResetAll();
  static void ClearAll();

  // The update pass logs an exception and goes on; the late pass lets it through.
  static void Update(float deltaTime, float unscaleDtTime);
  static void LateUpdate(float deltaTime, float unscaleDtTime);

  bool Register(std::string_view name) { return _Register(name, *this); }
  bool Register() { return _Register({}, *this); }
  void Unregister();
  bool IsRegister() const { return !mIsRemoved; }
  void MarkRemove() { mIsRemoved = true; }

  const std::string& GetName() const final { return mName; }
  int GetXType() const final { return mType; }
  bool IsRemoved() const final { return mIsRemoved; }

  void OnUpdate(float /*dtTime*/, float /*unscaleDtTime*/) override {}
  void OnLateUpdate(float /*dtTime*/, float /*unscaleDtTime*/) override {}
  bool OnRegister(std::string_view name) override;
  void OnUnregister() override { mIsRemoved = true; }
  void OnMessage(Args /*parms*/) override {}
  void DeleteObject() override;
  virtual void OnDeleted() {}
  void OnReset() override {}

protected:
  std::string mName;
  int mType = _ObjectType_Object;
  bool mIsRemoved = true;
};

// A service with one instance for the life of the process. Its static operations forward to the
// instance operations of the same name with a leading underscore. T declares
// `static constexpr const char* CLASS_NAME`, and is described with `DescribeSingleton`. One that
// registers itself does so in a method `OnInstanceCreated`, since a constructor cannot share
// `this`.
template <class T>
class XSingletion : public XObject {
public:
  // The registry member named after the class if there is one, else a new, unregistered T.
  static T& Instance() {
    std::shared_ptr<T>& _instance = Immortal<Holder>().instance;
    if (!_instance) {
      _instance = std::dynamic_pointer_cast<T>(GetObject(T::CLASS_NAME));
    }
    if (!_instance) {
      _instance = std::make_shared<T>();
      if constexpr (requires(T & made) { made.OnInstanceCreated(); }) {
        _instance->OnInstanceCreated();
      }
    }
    return *_instance;
  }

private:
  struct Holder {
    std::shared_ptr<T> instance;
  };
};

}  // namespace gannet
