/*
 * Keeps one function per control, found by instance id. The table and the prefix are not part of
 * the key, so a cache serves one of each.
 */
#include "ui/core/events/HandlerCache.h"
#include <algorithm>

namespace gannet {

LuaFunction HandlerCache::Get(const Object& control, const LuaTable& table, std::string_view prefix,
                              std::string_view name) {
  if (const Entry* entry = Find(mEntries, control.GetInstanceID())) {
    return entry->function;
  }
  const LuaFunction function = table.GetFunction(std::string(prefix).append(name));
  if (mEntries.size() >= mSweepAt) {
    ForgetDestroyedControls();
  }
  mEntries[control.GetInstanceID()] = {&control, function};
  return function;
}

// A panel that stays open may see any number of short-lived controls.
void HandlerCache::ForgetDestroyedControls() {
  std::erase_if(mEntries, [](const auto& entry) { return !entry.second.control; });
  // If 50 of 64 entries survive, the next sweep waits for 100; if 10 do, it stays at 64.
  mSweepAt = std::max(mSweepAt, 2 * mEntries.size());
}

}  // namespace gannet
