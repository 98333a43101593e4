/*
 * Builds the tables through which Lua scripts reach native values: a metatable for the boxes of a
 * type, and a class table for its static side. Both are looked up in the registry first and built
 * on a miss. For types that are neither lists nor callbacks, a read or write goes to an index or
 * assign closure, which asks PushMember what the key names and then acts on the Lua type of the
 * answer. The two closures of one metatable share a table in which found members are kept. Native
 * failures are thrown as C++ exceptions, so handlers are registered through Guarded.
 */
#include "platform/script/binding/Metatables.h"

#include "platform/script/LuaState.h"
#include "platform/script/binding/BoundMember.h"
#include "platform/script/binding/LuaStack.h"

namespace gannet {
namespace {

// The upvalues of `__index` and `__newindex`: the type, the members that were asked for so far,
// and for `__newindex` of an instance, then the keys of `match::PushFieldKeys`.
constexpr int TYPE = lua_upvalueindex(1);
constexpr int MEMBERS = lua_upvalueindex(2);
// A plain upvalue number, not a pseudo-index like the two above. The type and the member table
// take 1 and 2, so the first field key lands on 3.
constexpr int FIRST_FIELD_KEY = 3;

Box& Self(lua_State* state) {
  return Require(Box::At(state, 1));
}

// A box can outlast its value. The type stays in the box, so the error can still name it.
Box& LiveSelf(lua_State* state) {
  Box& box = Self(state);
  if (box.value.IsNil()) {
    throw NullReferenceException("this {} has been destroyed", box.type->name);
  }
  return box;
}

// A type's own constant hides one of the same name further up. The search follows just the first
// base of each type and ends at a type without bases.
const Value* FindConstant(const Type& type, std::string_view name) {
  for (const auto& [constant, value] : type.constants) {
    if (constant == name) {
      return &value;
    }
  }
  return type.bases.empty() ? nullptr : FindConstant(*type.bases.front(), name);
}

const Type& OwnType(lua_State* state) {
  return *static_cast<const Type*>(lua_touserdata(state, TYPE));
}

// Pushes what the key at 2 names: a function, a constant, a variable as a pointer, or nil.
int PushMember(lua_State* state) {
  // Each way out leaves the answer on top of the stack and returns its Lua type. The lookup needs
  // a copy of the key, because the original at 2 is read again below and by the callers.
  lua_pushvalue(state, 2);
  const int known = lua_rawget(state, MEMBERS);
  // Keys that are not strings stop here with the nil that the raw read pushed, since the searches
  // below go by name.
  if (known != LUA_TNIL || lua_type(state, 2) != LUA_TSTRING) {
    return known;
  }
  const std::string_view name = LuaStack::Text(state, 2);
  // Constants come before members and are not put in the member table, so each read of one
  // searches again.
  if (const Value* constant = FindConstant(OwnType(state), name)) {
    LuaStack::Push(state, *constant);
    return lua_type(state, -1);
  }
  const BoundMember* member = BoundMember::Find(OwnType(state), name);
  if (member == nullptr) {
    return LUA_TNIL;
  }
  // The Lua type later tells the two apart: light userdata means a variable, whose BoundMember
  // still has to be read or written, while a function is ready to use.
  member->IsFunction() ? member->PushFunction(state)
                       : lua_pushlightuserdata(state, const_cast<BoundMember*>(member));
  // The copies of key and member are consumed by the raw write, which leaves the member itself on
  // top for the caller.
  lua_pushvalue(state, 2);
  lua_pushvalue(state, -2);
  lua_rawset(state, MEMBERS);
  return lua_type(state, -1);
}

// Valid just after PushMember has returned LUA_TLIGHTUSERDATA, while its answer is still on top of
// the stack.
const BoundMember& Variable(lua_State* state) {
  return *static_cast<const BoundMember*>(lua_touserdata(state, -1));
}

// The key may have any type; luaL_tolstring makes `object[true]` report the name "true".
[[noreturn]] void ThrowNoMember(lua_State* state, std::string_view what) {
  throw KeyNotFoundException("{} has no {} \"{}\"", OwnType(state).name, what,
                             luaL_tolstring(state, 2, nullptr));
}

int IndexInstance(lua_State* state) {
  Box& box = LiveSelf(state);
  const int found = PushMember(state);
  if (found == LUA_TNIL) {
    if (!LuaStack::RefreshClass(state, 1, box)) {
      ThrowNoMember(state, "member");
    }
    // With object and key alone on the stack, the read starts over through the metatable that the
    // object has after the refresh. `found` is still LUA_TNIL, so the one result is returned as it
    // is.
    lua_settop(state, 2);
    lua_gettable(state, 1);
  }
  return found == LUA_TLIGHTUSERDATA ? Variable(state).Get(state) : 1;
}

// A function or a constant cannot be assigned, so both take the same way as an unknown name: a
// refresh of the class, then a second try, or the error if there was nothing to refresh.
int AssignInstance(lua_State* state) {
  Box& box = LiveSelf(state);
  if (PushMember(state) == LUA_TLIGHTUSERDATA) {
    return Variable(state).SetOn(state, box, FIRST_FIELD_KEY);
  }
  if (!LuaStack::RefreshClass(state, 1, box)) {
    ThrowNoMember(state, "field");
  }
  lua_settop(state, 3);
  lua_settable(state, 1);
  return 0;
}

int IndexClass(lua_State* state) {
  const int found = PushMember(state);
  // A variable that needs an object is reported as missing, because a class table has no instance
  // to read it from.
  if (found == LUA_TNIL || (found == LUA_TLIGHTUSERDATA && Variable(state).NeedsObject())) {
    ThrowNoMember(state, "static member");
  }
  if (found == LUA_TFUNCTION) {
    // From now on Lua finds it in the class table itself.
    lua_pushvalue(state, 2);
    lua_pushvalue(state, -2);
    lua_rawset(state, 1);
  }
  return found == LUA_TLIGHTUSERDATA ? Variable(state).Get(state) : 1;
}

int AssignClass(lua_State* state) {
  // The type test must come first: Variable reads the stack top as a BoundMember, which holds for
  // light userdata alone.
  if (PushMember(state) != LUA_TLIGHTUSERDATA || Variable(state).NeedsObject()) {
    ThrowNoMember(state, "static field");
  }
  return Variable(state).Set(state);
}

int Collect(lua_State* state) {
  // The box is emptied before the old value is destroyed at the end of the function, so code that
  // runs during the release, or a later finalizer that looks at this box, finds nil.
  const Value released = std::exchange(Self(state).value, {});
  return 0;
}

int ToText(lua_State* state) {
  const Value value = LuaStack::Read(state, 1);
  LuaStack::PushText(state, value.IsNil() ? "null" : value.ToString());
  return 1;
}

// Lua calls `__eq` for any two userdata if either has it, so the other operand may be no box at
// all; that compares as unequal instead of raising.
int AreEqual(lua_State* state) {
  const Box* a = Box::At(state, 1);
  const Box* b = Box::At(state, 2);
  lua_pushboolean(state, a != nullptr && b != nullptr && a->value.Equals(b->value));
  return 1;
}

// Signed, so that comparisons with a zero or negative position come out right.
lua_Integer LengthOf(const Box& view) {
  return static_cast<lua_Integer>(view.type->list.size(view.value.GetData()));
}

// 0 for a key that is no whole number.
lua_Integer Position(lua_State* state) {
  // Strings are not converted: 2 and 2.0 give 2, while 2.5 and "2" give 0, which the callers treat
  // as outside the list.
  return lua_type(state, 2) == LUA_TNUMBER ? lua_tointeger(state, 2) : 0;
}

int MeasureView(lua_State* state) {
  lua_pushinteger(state, LengthOf(Self(state)));
  return 1;
}

int IndexView(lua_State* state) {
  const Box& view = Self(state);
  const lua_Integer position = Position(state);
  // Returning no result reads as nil in Lua, so `ipairs` stops after the last element. Lua's place
  // 1 is native index 0.
  if (position < 1 || position > LengthOf(view)) {
    return 0;
  }
  LuaStack::Push(state,
                 view.type->list.get(view.value.GetData(), static_cast<size_t>(position - 1)));
  return 1;
}

// As with a table, the place after the end appends and nil in the last place removes, so that
// `table.insert` and `table.remove` work.
int AssignView(lua_State* state) {
  Box& view = Self(state);
  const Value item = LuaStack::ReadAs(state, 3, *view.type->element);
  const lua_Integer position = Position(state);
  const lua_Integer length = LengthOf(view);
  if (position < 1 || position > length + 1) {
    throw IndexOutOfRangeException("place {} is outside a list of {}", position, length);
  }
  // With three elements, place 4 appends at native index 3 and place 5 has already thrown. Nil at
  // 3 removes the last element, nil at 2 stores what ReadAs made of nil, and nil at 4 changes
  // nothing.
  if (!lua_isnil(state, 3) || position < length) {
    view.type->list.set(view.value.GetMutableData(), static_cast<size_t>(position - 1), item);
  } else if (position == length) {
    view.type->list.removeLast(view.value.GetMutableData());
  }
  return 0;
}

// Keeps no state between steps: the key at 2 is the place visited last. WalkView starts it at 0,
// so a list of two gives 1, then 2, then no result, which ends the loop.
int NextInView(lua_State* state) {
  const Box& view = Self(state);
  const lua_Integer position = Position(state);
  // Scripts get this function from `pairs` and may call it with another kind of box, so the kind
  // is tested before LengthOf uses the list functions of the type.
  if (view.type->kind != Type::Kind::List || position < 0 || position >= LengthOf(view)) {
    return 0;
  }
  lua_pushinteger(state, position + 1);
  // Goes through `__index`, so the element is read by IndexView.
  lua_geti(state, 1, position + 1);
  return 2;
}

int WalkView(lua_State* state) {
  lua_pushcfunction(state, Guarded<NextInView>);
  lua_pushvalue(state, 1);
  lua_pushinteger(state, 0);
  return 3;
}

DynamicCallback CallbackAt(lua_State* state, int index) {
  return LuaStack::ReadAs(state, index, TypeOf<DynamicCallback>()).AsCallback();
}

int AddCallbacks(lua_State* state) {
  LuaStack::Push(state, Value::OfCallback(CallbackAt(state, 1) += CallbackAt(state, 2)));
  return 1;
}

int SubtractCallbacks(lua_State* state) {
  DynamicCallback all = CallbackAt(state, 1);
  const DynamicCallback unwanted = CallbackAt(state, 2);
  const LuaState* owner = LuaLink::Of(state).owner;
  // A state may have no owner, and an owner may have no hook. Where the hook exists it decides
  // what remains; otherwise the callback's own subtraction does.
  const bool isHooked = owner != nullptr && owner->removeCallback;
  LuaStack::Push(state, Value::OfCallback(isHooked ? owner->removeCallback(all, unwanted)
                                                   : (all -= unwanted)));
  return 1;
}

int RunCallback(lua_State* state) {
  ValueList arguments;
  // Lua passes the called value itself as the first argument of `__call`, so the real arguments
  // start at 2.
  for (int index = 2; index <= lua_gettop(state); ++index) {
    arguments.push_back(LuaStack::Read(state, index));
  }
  LuaStack::Push(state, CallbackAt(state, 1)(arguments));
  return 1;
}

// Both work on the metatable at the top of the stack.
template <lua_CFunction Function>
void Define(lua_State* state, const char* event) {
  lua_pushcfunction(state, Guarded<Function>);
  lua_setfield(state, -2, event);
}

// `__index` and `__newindex` share the type and the members; that of an instance also keeps the
// field keys.
template <lua_CFunction Index, lua_CFunction Assign>
void DefineMembers(lua_State* state, const Type& type, bool hasFieldKeys) {
  lua_pushlightuserdata(state, const_cast<Type*>(&type));
  lua_newtable(state);
  // Copies for the first closure, which pops them; the originals stay for the second. With that
  // closure on top, the metatable is at -4.
  lua_pushvalue(state, -2);
  lua_pushvalue(state, -2);
  lua_pushcclosure(state, Guarded<Index>, 2);
  lua_setfield(state, -4, "__index");
  // The keys have to be pushed directly above the type and the members, so that they become the
  // upvalues from FIRST_FIELD_KEY on.
  const int keys = hasFieldKeys ? match::PushFieldKeys(state) : 0;
  lua_pushcclosure(state, Guarded<Assign>, 2 + keys);
  lua_setfield(state, -2, "__newindex");
}

// One string fills two fields: `__name` is the type name in Lua's messages, and `__metatable` is
// what `getmetatable` returns to a script, while it also makes `setmetatable` raise.
void PushNewMetatable(lua_State* state, std::string_view name) {
  lua_createtable(state, 0, 8);
  LuaStack::PushText(state, name);
  lua_pushvalue(state, -1);
  lua_setfield(state, -3, "__name");
  lua_setfield(state, -2, "__metatable");
}

void DefineCombining(lua_State* state) {
  Define<AddCallbacks>(state, "__add");
  Define<SubtractCallbacks>(state, "__sub");
}

// A type offers an operator as a member named after the Lua event. This runs after the general
// `__eq` was set, so a struct's own comparison replaces AreEqual.
void DefineOperators(lua_State* state, const Type& type) {
  for (const char* event : {"__add", "__sub", "__mul", "__div", "__unm", "__len", "__eq"}) {
    if (const BoundMember* member = BoundMember::Find(type, event)) {
      member->PushFunction(state);
      lua_setfield(state, -2, event);
    }
  }
}

}  // namespace

void PushMetatable(lua_State* state, const Type& type, const Value& value) {
  luaL_checkstack(state, 8, nullptr);
  if (lua_rawgetp(state, LUA_REGISTRYINDEX, &type) != LUA_TNIL) {
    return;
  }
  lua_pop(state, 1);
  PushNewMetatable(state, NameForLua(type));
  Define<ToText>(state, "__tostring");
  // Lua marks an object for finalization when its metatable is set, so `__gc` has to be there by
  // then. The table is kept per type, so the value it is first built for settles this.
  if (Box::NeedsFinalizer(type, value)) {
    Define<Collect>(state, "__gc");
  }
  if (type.kind == Type::Kind::Struct || type.kind == Type::Kind::List) {
    Define<AreEqual>(state, "__eq");
  }
  if (type.kind == Type::Kind::List) {
    Define<IndexView>(state, "__index");
    Define<AssignView>(state, "__newindex");
    Define<MeasureView>(state, "__len");
    Define<WalkView>(state, "__pairs");
  } else if (type.kind == Type::Kind::Callback) {
    Define<RunCallback>(state, "__call");
    DefineCombining(state);
  } else {
    DefineMembers<IndexInstance, AssignInstance>(state, type, true);
    DefineOperators(state, type);
  }
  // The registry takes the copy and the caller gets the original.
  lua_pushvalue(state, -1);
  lua_rawsetp(state, LUA_REGISTRYINDEX, &type);
}

// Instances and the class need separate tables for one type, hence a registry key that differs
// from the one in PushMetatable.
void PushClassTable(lua_State* state, const Type& type) {
  // The type's own address is the key of its metatable.
  const void* key = &type.members;
  luaL_checkstack(state, 8, nullptr);
  if (lua_rawgetp(state, LUA_REGISTRYINDEX, key) != LUA_TNIL) {
    return;
  }
  lua_pop(state, 1);
  lua_createtable(state, 0, static_cast<int>(type.constants.size()));
  // Enum constants are stored in the table itself, so `pairs` can list them and reading one does
  // not call IndexClass. Constants of other kinds are found there by name.
  if (type.kind == Type::Kind::Enum) {
    for (const auto& [name, value] : type.constants) {
      LuaStack::Push(state, value);
      lua_setfield(state, -2, name.c_str());
    }
  }
  PushNewMetatable(state, type.name);
  Define<ToText>(state, "__tostring");
  DefineMembers<IndexClass, AssignClass>(state, type, false);
  lua_setmetatable(state, -2);
  lua_pushvalue(state, -1);
  lua_rawsetp(state, LUA_REGISTRYINDEX, key);
  // Lets a table that comes back from Lua be recognized as this class by its address. The registry
  // entry above keeps the table alive, so the address is not reused while the state runs.
  LuaLink::Of(state).classTables[lua_topointer(state, -1)] = &type;
}

// Lua keeps one metatable for all functions of a state, so setting it on any function, here one
// that is dropped at once, reaches them all.
void LetFunctionsCombine(lua_State* state) {
  lua_pushcfunction(state, Guarded<RunCallback>);
  PushNewMetatable(state, "function");
  DefineCombining(state);
  lua_setmetatable(state, -2);
  lua_pop(state, 1);
}

}  // namespace gannet
