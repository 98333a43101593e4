/*
 * Passes the frame, late and fixed steps on to three Lua tables by calling the Raise function of
 * each. SetState looks tables and functions up once, so a Raise replaced in Lua later goes
 * unnoticed.
 */
#include "platform/script/LuaLooper.h"

namespace gannet {

void LuaLooper::SetState(LuaState& state) {
  const auto find = [&](std::string_view path) {
    const LuaTable table = state.GetTable(path);
    return Beat{table, table.GetFunction("Raise")};
  };
  mUpdate = find("Engine.onUpdate");
  mLateUpdate = find("Engine.onLateUpdate");
  mFixedUpdate = find("Engine.onFixedUpdate");
}

void LuaLooper::Update() {
  mUpdate.raise.Call(mUpdate.table, Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void LuaLooper::LateUpdate() {
  mLateUpdate.raise.Call(mLateUpdate.table);
}

void LuaLooper::FixedUpdate() {
  mFixedUpdate.raise.Call(mFixedUpdate.table, Time::FixedDeltaTime());
}

}  // namespace gannet
