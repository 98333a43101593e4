#pragma once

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

private:
  static int CallFunction(lua_State* state);
  void AddOverloads(const Type& type);

  const Member& mMember;
  Callable mFunction;
  Callable mGetter;
  Callable mSetter;
};

}  // namespace gannet
