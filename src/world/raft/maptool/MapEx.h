#pragma once

#include "world/raft/maptool/Map.h"

namespace gannet::HC {

// The editor's list of hangup-collect maps, and the Lua data file that keeps it. The list is loaded
// at its first use, so that saving never drops maps that were not read.
class MapEx {
public:
  using List = std::vector<std::shared_ptr<Map>>;

  static const List& GetMaps();
  // A file that fails to run raises, and leaves no list.
  static void Init();
  static const List& ReLoad();

  static std::shared_ptr<Map> Get(int id);
  static std::shared_ptr<Map> AddNew();
  // Null when there is no such map, or no list yet.
  static std::shared_ptr<Map> Remove(int id);

  // Adds the file's maps to the list, and tells whether the file gave a table.
  static bool LoadFromConfig();
  static void SaveToLua();

private:
  static inline std::optional<List> maps;
  static inline int _idMax = 0;
};

}  // namespace gannet::HC
