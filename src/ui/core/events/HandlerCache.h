#pragma once

#include "platform/base/StringMap.h"
#include "platform/script/LuaHandles.h"

namespace gannet {

// The Lua handler of each control for one kind of event. A miss is remembered too.
class HandlerCache {
public:
  // The function of the table that is named by the prefix and the name, as it was when this control
  // first asked.
  LuaFunction Get(const Object& control, const LuaTable& table, std::string_view prefix,
                  std::string_view name);

private:
  struct Entry {
    Ref<const Object> control;
    LuaFunction function;
  };

  void ForgetDestroyedControls();

  std::unordered_map<int, Entry> mEntries;
  size_t mSweepAt = 64;
};

}  // namespace gannet
