#pragma once

#include <atomic>

#include "platform/script/binding/Callable.h"

namespace gannet {

// A member as Lua sees it. It is made at its first use and lasts as long as the process.
class BoundMember {
public:
  explicit BoundMember(const Member& member);

  // Null when neither the type nor a base has a member of this name for Lua.
  static const BoundMember* Find(const Type& type, std::string_view name);

  // The member behind a bound function on the stack, or null.
  static const Member* OfFunction(lua_State* state, int index);

  bool IsFunction() const { return !mFunction.IsEmpty(); }
  bool NeedsObject() const { return mMember.getter.isMethod; }

  // The same Lua function every time.
  void PushFunction(lua_State* state) const;

  // The stack is that of `__index` and of `__newindex`.
  int Get(lua_State* state) const;
  int Set(lua_State* state) const;
  // For `__newindex` of the live instance at 1, which keeps the keys of `match::PushFieldKeys` as
  // upvalues from `firstKey` on.
  int SetOn(lua_State* state, Box& self, int firstKey) const;

private:
  static int CallFunction(lua_State* state);
  void AddOverloads(const Type& type);
  bool SetNumbers(lua_State* state, Box& self, int firstKey) const;

  const Member& mMember;
  Callable mFunction;
  Callable mGetter;
  Callable mSetter;
  // For a setter whose one form takes an object and a number structure, as that of a vector
  // property does: a plain table for it is read without matching the form. Null for any other.
  const match::NumberStruct* mNumbers = nullptr;
  mutable std::atomic<const Type*> mKnownSelf = nullptr;  // the class of the object set last
};

}  // namespace gannet
