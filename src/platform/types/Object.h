#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/Callback.h"
#include "platform/base/Exception.h"

namespace gannet {

class Object;
class Type;

// The root of every class whose instances Lua can hold. An instance is either an `Object`, or is
// owned by std::shared_ptr from the start (std::make_shared).
class Bindable : public std::enable_shared_from_this<Bindable> {
public:
  virtual ~Bindable() = default;

  // The most derived class of this instance that has a description.
  const Type& GetClass() const;
};

// A shared pointer to an instance that shared pointers own.
template <class T>
std::shared_ptr<T> Share(T* instance) {
  return instance ? std::shared_ptr<T>(instance->shared_from_this(), instance) : nullptr;
}

// The cell that every Ref to one object shares. It outlives the object.
struct ObjectSlot {
  Object* object;
  size_t holders;
};

// Something that is destroyed on request instead of by its last holder: a scene object, a
// component or an asset. It is made by `Create` (components by `AddComponent`) and held through
// `Ref`. Its memory stays until the frame has ended, so a raw pointer or `this` may be used to the
// end of a call, but never kept. Main thread only.
class Object : public Bindable {
public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& GetName() const { return mName; }
  virtual void SetName(std::string_view name) { mName = name; }
  int GetInstanceID() const { return mInstanceId; }

  // While its destruction hooks run, an object is dying but its references still hold.
  bool IsDying() const { return mDying; }
  bool IsDestroyed() const { return mSlot->object != this; }

  static size_t LiveCount();

  // Destroys every asset to which no Ref is left.
  static void DestroyUnusedAssets();

  // For the frame loop: between frames, and when the application ends.
  static void FreeDestroyed();
  static void DestroyAll();

protected:
  Object();
  ~Object() override;

  // Gives back what the object holds. It is called once; an exception is logged.
  virtual void OnDestroy() {}

  // Destroys `other` without any hook and makes its references mean this object.
  void TakePlaceOf(Object& other);

private:
  friend class GameObject;
  friend class RefBase;
  friend void DestroyImmediate(Object* object);

  virtual bool CanBeDestroyed() const { return true; }
  virtual void Dismantle();
  void Retire();

  std::string mName;
  ObjectSlot* mSlot;
  size_t mLiveIndex;
  int mInstanceId;
  bool mDying = false;
};

// An object outside the scene, such as a texture or a clip. Templates name it as a resource.
class Asset : public Object {};

// Nothing happens for null or for an object that is already on its way.
void DestroyImmediate(Object* object);

// The part of Ref that does not depend on the class.
class RefBase {
public:
  RefBase() = default;
  RefBase(const RefBase& other) : mSlot(Hold(other.mSlot)) {}
  RefBase(RefBase&& other) noexcept : mSlot(std::exchange(other.mSlot, nullptr)) {}
  RefBase& operator=(RefBase other) noexcept {
    std::swap(mSlot, other.mSlot);
    return *this;
  }
  ~RefBase() {
    if (mSlot != nullptr) {
      Release(mSlot);
    }
  }

  // Whether it was given an object that has since been destroyed. An empty Ref is not stale.
  bool IsStale() const { return mSlot != nullptr && mSlot->object == nullptr; }

  // The same for all references to one object, even after its end, and for no other while held.
  const void* Identity() const { return mSlot; }

protected:
  explicit RefBase(const Object* object) : mSlot(Hold(object ? object->mSlot : nullptr)) {}
  Object* GetObject() const { return mSlot != nullptr ? mSlot->object : nullptr; }

private:
  friend class Object;

  static ObjectSlot* Hold(ObjectSlot* slot) {
    if (slot != nullptr) {
      ++slot->holders;
    }
    return slot;
  }
  static void Release(ObjectSlot* slot);

  ObjectSlot* mSlot = nullptr;
};

// A checked reference to an Object, or to an interface that an Object implements. It reads as null
// once the object is destroyed; `->` and `*` then raise. It converts to and from T*.
template <class T>
class Ref : public RefBase {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : RefBase(AsObject(object)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : RefBase(other) {}

  T* Get() const {
    if constexpr (IsObject()) {
      return static_cast<T*>(GetObject());
    } else {
      return dynamic_cast<T*>(GetObject());
    }
  }
  operator T*() const { return Get(); }
  T* operator->() const { return &Require(Get()); }
  T& operator*() const { return Require(Get()); }

  // Null when the object is of another class.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(GetObject());
  }

private:
  static constexpr bool IsObject() { return std::is_base_of_v<Object, T>; }

  static const Object* AsObject(T* object) {
    if constexpr (IsObject()) {
      return object;
    } else {
      static_assert(!std::is_base_of_v<Bindable, T>, "hold this class by std::shared_ptr");
      return dynamic_cast<const Object*>(object);
    }
  }
};

template <class T, class... A>
Ref<T> Create(A&&... arguments) {
  return new T(std::forward<A>(arguments)...);
}

// A callback to a method that does nothing once its object is gone, and that equals every other
// made from the same object and method: `list += MethodCallback(this, &Foo::Bar)`, and `-=` alike.
template <class T, class C, class R, class... A>
Callback<R(A...)> MethodCallback(T* object, R (C::*method)(A...)) {
  if constexpr (std::is_base_of_v<Object, T>) {
    const Ref<T> held = object;
    return {
        [held, method](A... arguments) { return held ? (held.Get()->*method)(arguments...) : R(); },
        CallbackId::Of(held.Identity(), method)};
  } else {
    return {[weak = std::weak_ptr(Share(object)), method](A... arguments) {
              const std::shared_ptr<T> held = weak.lock();
              return held ? (held.get()->*method)(arguments...) : R();
            },
            CallbackId::Of(object, method)};
  }
}

}  // namespace gannet
