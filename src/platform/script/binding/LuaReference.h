#pragma once

#include "platform/script/binding/LuaLink.h"

namespace gannet {

// Keeps one Lua value alive for native code. Handles and Values share it.
class LuaReference final : public ScriptValue, public std::enable_shared_from_this<LuaReference> {
public:
  LuaReference(lua_State* state, int index);
  ~LuaReference() override;
  LuaReference(const LuaReference&) = delete;
  LuaReference& operator=(const LuaReference&) = delete;

  static size_t LiveCount();

  LuaLink& Link() const { return *mLink; }
  bool IsLive() const { return mLink->owner != nullptr; }
  int LuaType() const { return mLuaType; }

  // Nil for another state than its own.
  void Push(lua_State* state) const {
    if (&LuaLink::Of(state) == mLink.get()) {
      lua_rawgeti(state, LUA_REGISTRYINDEX, mKey);
    } else {
      lua_pushnil(state);
    }
  }

  Value ConvertTo(const Type& type) const override;
  const Member* BoundFunction() const override;
  const void* Identity() const override { return mIdentity; }
  std::string ToString() const override;

private:
  std::shared_ptr<LuaLink> mLink;
  const void* mIdentity;
  int mLuaType;
  int mKey;
};

}  // namespace gannet
