#pragma once

#include <map>
#include <memory>
#include <optional>

#include "maps/model/Grid.h"
#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"

namespace gannet::TMAP {

class ByteReader;

enum ETileType : int { None, Road, Fort };

// One hex map of the world: a word for each cell, the lands that cover several cells, stored paths,
// bridges and decorations. docs/maps.md gives the word's fields, the identifiers and the file.
class MapInfo {
public:
  static constexpr int K1e4 = 10000;
  static constexpr int K1e8 = 100000000;
  static constexpr int64_t K1e10 = 10000000000;

  struct Edge {
    int tile_id1 = 0;
    int tile_id2 = 0;
    int64_t path_id = 0;
  };

  struct Bridge {
    std::vector<int> areas;
    int r = 0;
    int c = 0;
  };

  struct Decoration {
    int tile_id = 0;
    std::string res;
    Vector3 offset;
  };

  MapInfo() = default;
  explicit MapInfo(const MapInfo& info) { Copy(info); }
  MapInfo& operator=(const MapInfo&) = delete;

  // The fields of a cell word. One of 0 or less is an empty cell, all of whose fields are 0.
  static int GetArea(int m) { return Field(m, 24, 0x7F); }
  static int GetTileType(int m) { return Field(m, 19, 0x1F); }
  static int GetType(int m) { return Field(m, 14, 0x1F); }
  static int GetLevel(int m) { return Field(m, 8, 0x3F); }
  static int GetOccupy(int m) { return Field(m, 4, 0xF); }

  static int PackCell(int r, int c) { return WrapAdd(WrapMultiply(r, 65536), c); }
  static void ParseTileID(int tid, int& r, int& c);
  static int64_t PathID(int tid1, int tid2);

  bool Valid(int r, int c) const { return c >= 0 && c < col && r >= 0 && r < row; }

  // -1 outside the grid.
  int GetMask(int r, int c) const { return mask.GetOr(r, c, -1); }
  int GetArea(int r, int c) const { return GetArea(GetMask(r, c)); }
  int TileID(int r, int c) const;

  // Each gives the new word, or -1 outside the grid. An area of 0 or less empties the cell, and
  // `occupy` is merged into the old value by a bitwise or.
  int SetArea(int r, int c, int area);
  int SetTileType(int r, int c, int land);
  int SetType(int r, int c, int type, int lv, int occupy);

  // The tile id of the land's main cell; a cell that no land covers is its own.
  int MainLand(int tid) const;
  int MainLand(int r, int c) const { return MainLand(TileID(r, c)); }

  // The tile ids of the adjacent cells that are not empty or belong to this cell's land.
  std::vector<int> Neighbor(int r, int c) const;

  // A footprint lists (column, row) offsets from the main cell, as seen from a displaced row.
  std::vector<int> GetSubLand(int r, int c, const std::vector<Vector2Int>& occupyMask) const;
  void UpdateOcuupyMask(int r, int c, const std::vector<Vector2Int>& occupyMask);

  // Gives every covered cell the word of its main cell.
  void ResetSubLands();
  void ResetMainLand() { mainLand.clear(); }

  // Replaces the stored path between the two cells.
  void AddPath(int sr, int sc, int tr, int tc, const std::vector<int>& path);
  void AddNext(int tid1, int tid2) { graphic[tid1].push_back(tid2); }

  // Null when none is stored.
  const std::vector<int>* GetPath(int sr, int sc, int tr, int tc) const;
  const std::vector<int>* GetPath(int64_t path_id) const { return Find(edgePaths, path_id); }
  void ClearPaths();

  void AddBridge(std::vector<int> joinedAreas, int r, int c);
  void ClearBridges() { bridges.clear(); }
  void AddDecoration(int tid, std::string_view resource, Vector3 displacement);
  void ClearDecorations() { decorations.clear(); }

  // Keeps the words that still fit, and adjusts nothing else.
  void ResetSize(int r, int c);

  // All but `version`, `valid`, `res`, `scale`, `position` and `odd`. Decorations are shared.
  void Copy(const MapInfo& info);

  // By name, size and placement only.
  bool Equals(const MapInfo* rhs) const;

  // The map file. Both raise for what the format cannot hold; a failed read leaves a partial map.
  void InitFromBin(ByteReader& reader);
  void ToBin(std::string& writer) const;

  int version = 0;
  bool valid = true;
  Vector3 offset;
  Vector3 tile_size{1};
  Vector3 interval;
  Vector3 scale;
  Vector3 position;
  std::string name = "New Map";
  std::optional<std::string> res;
  int id = 0;
  int row = 7;
  int col = 12;
  bool odd = false;
  OrderedMap<int, int> mainLand;
  std::map<int, std::vector<int>> areas;  // packed cells; only reading a file fills it
  OrderedMap<int64_t, std::vector<int>> edgePaths;
  std::vector<Edge> edges;
  OrderedMap<int, std::vector<int>> graphic;
  std::vector<std::shared_ptr<Decoration>> decorations;
  std::vector<Bridge> bridges;
  Grid<int> mask{row, col};

private:
  static int Field(int word, int shift, int bits) { return word > 0 ? (word >> shift) & bits : 0; }
  int ChangeWord(int r, int c, int keptBits, int newBits);
};

}  // namespace gannet::TMAP
