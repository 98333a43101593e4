/*
 * Anchors a Lua value in the registry under a key of its own, and reads it for native code by
 * pushing it inside LuaLink::Protect. Protect does nothing once the state is closed, so the
 * methods then go on with the empty result they began with.
 */
#include "platform/script/binding/LuaReference.h"

#include "platform/script/binding/BoundMember.h"
#include "platform/script/binding/LuaStack.h"

namespace gannet {
namespace {

size_t sLiveCount = 0;

}  // namespace

LuaReference::LuaReference(lua_State* state, int index)
    : mLink(LuaLink::Of(state).shared_from_this()),
      mIdentity(lua_topointer(state, index)),
      mLuaType(lua_type(state, index)) {
  luaL_checkstack(state, 3, nullptr);
  lua_pushvalue(state, index);
  mKey = luaL_ref(state, LUA_REGISTRYINDEX);
  ++sLiveCount;
}

LuaReference::~LuaReference() {
  // The main thread is used because the thread that made the reference may be gone. A destructor
  // must not raise an error, hence lua_checkstack, which reports failure, and not luaL_checkstack.
  if (IsLive() && lua_checkstack(mLink->main, 2)) {
    luaL_unref(mLink->main, LUA_REGISTRYINDEX, mKey);
  }
  --sLiveCount;
}

size_t LuaReference::LiveCount() {
  return sLiveCount;
}

Value LuaReference::ConvertTo(const Type& type) const {
  Value result;
  mLink->Protect([&](lua_State* state) {
    Push(state);
    result = LuaStack::ReadAs(state, 1, type);
  });
  // A result that is still a script value is passed on for Any and refused for other types.
  if (result.GetScript() != nullptr && type.kind != Type::Kind::Any) {
    throw InvalidCastException("{} expected, got {}", NameForLua(type),
                               lua_typename(mLink->main, mLuaType));
  }
  return result.GetScript() != nullptr ? result : result.ConvertTo(type);
}

const Member* LuaReference::BoundFunction() const {
  const Member* member = nullptr;
  mLink->Protect([&](lua_State* state) {
    Push(state);
    member = BoundMember::OfFunction(state, 1);
  });
  return member;
}

std::string LuaReference::ToString() const {
  std::string text;
  mLink->Protect([&](lua_State* state) {
    Push(state);
    luaL_tolstring(state, 1, nullptr);
    text = LuaStack::Text(state, -1);
  });
  return text;
}

}  // namespace gannet
