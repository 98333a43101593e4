/*
 * Keeps one shared list of maps and moves it between memory and the data file. GetMaps, AddNew and
 * saving go through Init, which loads the file while there is no list.
 */
#include "world/raft/maptool/MapEx.h"

#include "platform/base/Console.h"
#include "platform/base/Files.h"
#include "world/raft/maptool/LuaConfig.h"
#include "world/raft/maptool/Tools.h"

namespace gannet::HC {
namespace {

std::string DataFile() {
  return fmt::format("{}{}", Map::KConfigDir, Map::KConfigPath);
}

}  // namespace

const MapEx::List& MapEx::GetMaps() {
  Init();
  return *maps;
}

void MapEx::Init() {
  if (!maps) {
    // Counts afresh, so after a reload new ids follow the largest in the file: with maps 3 and 7,
    // the next is 8.
    _idMax = 0;
    LoadFromConfig();
  }
}

const MapEx::List& MapEx::ReLoad() {
  maps.reset();
  return GetMaps();
}

std::shared_ptr<Map> MapEx::Get(int id) {
  const auto found = std::ranges::find(GetMaps(), id, &Map::id);
  return found != maps->end() ? *found : nullptr;
}

std::shared_ptr<Map> MapEx::AddNew() {
  Init();
  auto map = std::make_shared<Map>();
  map->id = _idMax = WrapAdd(_idMax, 1);
  map->name = fmt::format("Map_{}", map->id);
  maps->push_back(map);
  return map;
}

std::shared_ptr<Map> MapEx::Remove(int id) {
  std::shared_ptr<Map> map = maps ? Get(id) : nullptr;
  if (map) {
    std::erase(*maps, map);
  }
  return map;
}

bool MapEx::LoadFromConfig() {
  // Filled on the side, so that when the file raises, an unset list stays unset and the next Init
  // tries again.
  List loaded = maps.value_or(List());
  const bool hasTable = LuaConfig::Do(DataFile(), [&loaded](const LuaTable& table) {
    for (const LuaTable& entry : Tools::TablesIn(table)) {
      Map& map = *loaded.emplace_back(std::make_shared<Map>());
      map.InitFromLuaTable(entry);
      _idMax = std::max(_idMax, map.id);
    }
  });
  // Stable, so of maps with equal ids the earlier one stays first, and Get finds that one.
  std::ranges::stable_sort(loaded, {}, &Map::id);
  maps = std::move(loaded);
  return hasTable;
}

void MapEx::SaveToLua() {
  std::string text = "--[[\n\t工具导出配置，请勿直接修改\n]]\nlocal _data_hangup_collect_map = {\n";
  // The whole text is built before the file is touched, so a map that raises in ToLua leaves the
  // old file alone.
  for (const std::shared_ptr<Map>& map : GetMaps()) {
    text += map->ToLua();
  }
  text += "\n}\nreturn _data_hangup_collect_map;";
  const std::string path = LuaConfig::GetPath(DataFile());
  Console::Log(path);
  files::WriteAtomically(path, text);
}

}  // namespace gannet::HC
