/*
 * Connects described members to Lua. Find keeps one BoundMember per member, which wraps its
 * overloads, getter and setter as Callables when it is built. A function reaches Lua as a closure
 * carrying the address of its BoundMember, through which CallFunction gets back to the overloads.
 * Get and Set rearrange the stack of the metamethod into plain arguments before they call. SetOn
 * first tries SetNumbers, which reads a table of numbers without matching, and falls back to Set.
 */
#include "platform/script/binding/BoundMember.h"

#include <algorithm>

#include "platform/base/Scope.h"

namespace gannet {

BoundMember::BoundMember(const Member& member)
    : mMember(member), mFunction(member), mGetter(member), mSetter(member) {
  if (member.IsFunction()) {
    AddOverloads(*member.owner);
  }
  mGetter.Add(member.getter);
  mSetter.Add(member.setter);
  const Overload& setter = member.setter;
  const auto isPlain = [](const Parameter& parameter) {
    return parameter.mode == Parameter::Mode::In || parameter.mode == Parameter::Mode::Required;
  };
  // These conditions let SetNumbers call the setter directly with exactly two arguments and a null
  // result: there is no default to fill in, nothing to return and no argument to write back.
  if (!mSetter.IsEmpty() && setter.isMethod && setter.result == nullptr &&
      setter.defaults.empty() && setter.parameters.size() == 2 &&
      std::ranges::all_of(setter.parameters, isPlain) &&
      setter.parameters[0].type->kind == Type::Kind::Class) {
    mNumbers = match::NumberStruct::For(*setter.parameters[1].type);
  }
}

// A subclass adds to the forms of its bases, but constructors are its own.
void BoundMember::AddOverloads(const Type& type) {
  // FindMember can also give an inherited member. The owner check skips it here, since the walk
  // through the bases adds it at its own class.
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
  // An inherited constructor would make an object of the base, so a class without its own has
  // none.
  if (member == nullptr || (name == "New" && member->owner != &type)) {
    return nullptr;
  }
  auto& all = Immortal<std::unordered_map<const Member*, BoundMember>>();
  // Built in place and never moved, as its address serves as the closure's upvalue and as a
  // registry key.
  const BoundMember& bound = all.try_emplace(member, *member).first->second;
  // A property that can only be set counts as not found.
  return bound.IsFunction() || !bound.mGetter.IsEmpty() ? &bound : nullptr;
}

const Member* BoundMember::OfFunction(lua_State* state, int index) {
  // Only closures over this very C function have a BoundMember as first upvalue; in others it
  // could be anything.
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
  // The closure is kept in the registry under this object's address, so each Lua state makes its
  // own once. rawsetp pops what it stores, hence the copy pushed before it.
  if (lua_rawgetp(state, LUA_REGISTRYINDEX, this) == LUA_TNIL) {
    lua_pop(state, 1);
    lua_pushlightuserdata(state, const_cast<BoundMember*>(this));
    lua_pushcclosure(state, Guarded<CallFunction>, 1);
    lua_pushvalue(state, -1);
    lua_rawsetp(state, LUA_REGISTRYINDEX, this);
  }
}

int BoundMember::Get(lua_State* state) const {
  // Drops the key, and for a static member the table it was looked up in as well.
  lua_settop(state, NeedsObject() ? 1 : 0);
  return mGetter.Call(state);
}

int BoundMember::Set(lua_State* state) const {
  if (mSetter.IsEmpty()) {
    throw InvalidOperationException("{}.{} cannot be assigned", mMember.owner->name, mMember.name);
  }
  // The stack is object, key, value. The value replaces the key, or for a static member the
  // object, and the rest is cut off.
  lua_copy(state, 3, NeedsObject() ? 2 : 1);
  lua_settop(state, NeedsObject() ? 2 : 1);
  mSetter.Call(state);
  return 0;
}

int BoundMember::SetOn(lua_State* state, Box& self, int firstKey) const {
  if (mNumbers != nullptr && SetNumbers(state, self, firstKey)) {
    return 0;
  }
  return Set(state);
}

// Does what `Set` would, for the case that it matches without a doubt; anything else is left to it.
bool BoundMember::SetNumbers(lua_State* state, Box& self, int firstKey) const {
  const Overload& setter = mMember.setter;
  Argument arguments[2];
  arguments[0].instance = self.value.GetInstance();
  // A metatable could supply fields that raw reads would miss, so such a table is left to Set. The
  // metatable pushed by this check stays on the stack until Set cuts it down.
  if (arguments[0].instance == nullptr || lua_type(state, 3) != LUA_TTABLE ||
      lua_getmetatable(state, 3) != 0) {
    return false;
  }
  // Setting objects of one class in a row skips the walk through its bases. The remembered pointer
  // is only compared, never followed, so relaxed order is enough, and a lost update costs just
  // another IsA.
  if (self.type != mKnownSelf.load(std::memory_order_relaxed)) {
    if (!self.type->IsA(*setter.parameters[0].type)) {
      return false;
    }
    mKnownSelf.store(self.type, std::memory_order_relaxed);
  }
  alignas(16) unsigned char storage[Value::INLINE_SIZE];
  if (!match::PlainNumberTable(state, 3, firstKey, *mNumbers, storage)) {
    return false;
  }
  arguments[1].structure = storage;
  setter.thunk(setter, arguments, nullptr);
  return true;
}

}  // namespace gannet
