#include "platform/script/binding/BoundMember.h"

#include "platform/base/Scope.h"

namespace gannet {

BoundMember::BoundMember(const Member& member)
    : mMember(member), mFunction(member), mGetter(member), mSetter(member) {
  if (member.IsFunction()) {
    AddOverloads(*member.owner);
  }
  mGetter.Add(member.getter);
  mSetter.Add(member.setter);
}

// A subclass adds to the forms of its bases, but constructors are its own.
void BoundMember::AddOverloads(const Type& type) {
  if (const Member* member = type.FindMember(mMember.name); member && member->owner == &type) {
    for (const Overload& overload : member->overloads) {
      mFunction.Add(overload);
    }
  }
  if (mMember.name != "New") {
    for (const Type* base : type.bases) {
      AddOverloads(*base);
    }
  }
}

const BoundMember* BoundMember::Find(const Type& type, std::string_view name) {
  const Member* member = type.FindMember(name);
  if (member == nullptr || (name == "New" && member->owner != &type)) {
    return nullptr;
  }
  auto& all = Immortal<std::unordered_map<const Member*, BoundMember>>();
  const BoundMember& bound = all.try_emplace(member, *member).first->second;
  return bound.IsFunction() || !bound.mGetter.IsEmpty() ? &bound : nullptr;
}

const Member* BoundMember::OfFunction(lua_State* state, int index) {
  if (lua_tocfunction(state, index) != Guarded<CallFunction>) {
    return nullptr;
  }
  lua_getupvalue(state, index, 1);
  const auto* bound = static_cast<const BoundMember*>(lua_touserdata(state, -1));
  lua_pop(state, 1);
  return &bound->mMember;
}

int BoundMember::CallFunction(lua_State* state) {
  return static_cast<const BoundMember*>(lua_touserdata(state, lua_upvalueindex(1)))
      ->mFunction.Call(state);
}

void BoundMember::PushFunction(lua_State* state) const {
  if (lua_rawgetp(state, LUA_REGISTRYINDEX, this) == LUA_TNIL) {
    lua_pop(state, 1);
    lua_pushlightuserdata(state, const_cast<BoundMember*>(this));
    lua_pushcclosure(state, Guarded<CallFunction>, 1);
    lua_pushvalue(state, -1);
    lua_rawsetp(state, LUA_REGISTRYINDEX, this);
  }
}

int BoundMember::Get(lua_State* state) const {
  lua_settop(state, NeedsObject() ? 1 : 0);
  return mGetter.Call(state);
}

int BoundMember::Set(lua_State* state) const {
  if (mSetter.IsEmpty()) {
    throw InvalidOperationException("{}.{} cannot be assigned", mMember.owner->name, mMember.name);
  }
  lua_copy(state, 3, NeedsObject() ? 2 : 1);
  lua_settop(state, NeedsObject() ? 2 : 1);
  mSetter.Call(state);
  return 0;
}

}  // namespace gannet
