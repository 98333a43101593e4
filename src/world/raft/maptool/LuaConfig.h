#pragma once

#include "platform/script/LuaHandles.h"

namespace gannet::HC {

// Runs the Lua data files of the project that the editor has open.
class LuaConfig {
public:
  // The table is empty when the file gave none, and is good only during the call.
  using Reader = std::function<void(const LuaTable&)>;

  static constexpr std::string_view ScriptsDir = "Scripts";
  static inline std::string ProjectDataDir;

  static std::string GetPath(std::string_view name);
  // Runs the file in the game's state, or without one in a temporary state that finds its modules
  // among the project's scripts. Tells whether the file exists and gave a table.
  static bool Do(std::string_view path, const Reader& call);
};

}  // namespace gannet::HC
