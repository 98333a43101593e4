#pragma once

#include "platform/script/LuaHandles.h"
#include "world/raft/maptool/Graphic.h"

namespace gannet::HC {

// One playing field of the idle collecting mode, and its entry in the data file.
class Map final : public Graphic {
public:
  static constexpr std::string_view KConfigDir = "game/data/";
  static constexpr std::string_view KConfigPath = "data_hangup_collect_map.lua";

  // A missing number reads as 0. Of nodes with one id, edges mean the last.
  void InitFromLuaTable(const LuaTable& table);
  // Raises for a number that is not finite, which could not be read back.
  std::string ToLua() const;

  int id = 0;
  std::string name = "Map";
  Vector3 bornPos;
  Vector3 bornDir = FORWARD;
  Vector3 bossPos;
  float bossAtkRange = 10;

private:
  Node& ReadNode(const LuaTable& table);
};

}  // namespace gannet::HC
