/*
 * Keeps a map's cells, lands, paths and bridges, tied together by tile ids made of area, row and
 * column. The setters change a cell's word through ChangeWord, and TileID, MainLand and Neighbor
 * work from those words. UpdateOcuupyMask records which cells a land covers, and ResetSubLands
 * then copies the main cell's word onto them. Changing a cell's area also changes its id, while
 * entries stored under the old id stay as they are.
 */
#include "maps/model/MapInfo.h"

#include "maps/model/HexNeighbours.h"

namespace gannet::TMAP {

void MapInfo::ParseTileID(int tid, int& r, int& c) {
  r = tid % K1e8 / K1e4;
  c = tid % K1e4;
}

// The smaller id comes first, so both directions share one path. The product can pass 64 bits,
// hence the wrapping helpers.
int64_t MapInfo::PathID(int tid1, int tid2) {
  return WrapAdd(WrapMultiply(K1e10, std::min(tid1, tid2)), std::max(tid1, tid2));
}

// Area 3, row 12 and column 45 give 300120045, which ParseTileID splits again. Rows and columns
// must stay below 10000 for that.
int MapInfo::TileID(int r, int c) const {
  return static_cast<int>(c + int64_t{r} * K1e4 + int64_t{GetArea(r, c)} * K1e8);
}

int MapInfo::SetArea(int r, int c, int area) {
  return area > 0 ? ChangeWord(r, c, 0x00FFFFFF, (area & 0xFF) << 24) : ChangeWord(r, c, 0, 0);
}

int MapInfo::SetTileType(int r, int c, int land) {
  return ChangeWord(r, c, 0x7F07FFFF, (land & 0x1F) << 19);
}

// The kept bits leave out 8 to 18, the type and level, but include 4 to 7: setting occupy 1 and
// then 2 leaves 3.
int MapInfo::SetType(int r, int c, int type, int lv, int occupy) {
  return ChangeWord(r, c, 0x7FF800FF, (type & 0x1F) << 14 | (lv & 0x3F) << 8 | (occupy & 0xF) << 4);
}

int MapInfo::ChangeWord(int r, int c, int keptBits, int newBits) {
  return mask.Contains(r, c) ? mask.At(r, c) = (GetMask(r, c) & keptBits) | newBits : -1;
}

int MapInfo::MainLand(int tid) const {
  const int* main = Find(mainLand, tid);
  return main != nullptr ? *main : tid;
}

std::vector<int> MapInfo::Neighbor(int r, int c) const {
  const int own = TileID(r, c);
  std::vector<int> neighbours;
  for (const CellStep step : NeighboursOfRow(r, odd)) {
    const int nr = WrapAdd(r, step.row);
    const int nc = WrapAdd(c, step.col);
    // Empty and outside cells fail the first test. The second lets in empty cells of a land whose
    // main cell is this one.
    if (GetMask(nr, nc) > 0 || MainLand(nr, nc) == own) {
      neighbours.push_back(TileID(nr, nc));
    }
  }
  return neighbours;
}

std::vector<int> MapInfo::GetSubLand(int r, int c,
                                     const std::vector<Vector2Int>& occupyMask) const {
  if (occupyMask.size() < 2) {
    return {};
  }
  std::vector<int> covered;
  for (const Vector2Int& step : occupyMask) {
    // From a row that is not displaced, the next row's cells lie one column lower. So the offset
    // (0, 1) leads to (r + 1, c) from a displaced row and to (r + 1, c - 1) from the others.
    const int shift = step.y != 0 && !IsDisplacedRow(r, odd) ? 1 : 0;
    covered.push_back(TileID(WrapAdd(r, step.y), WrapSubtract(WrapAdd(c, step.x), shift)));
  }
  return covered;
}

void MapInfo::UpdateOcuupyMask(int r, int c, const std::vector<Vector2Int>& occupyMask) {
  for (const int covered : GetSubLand(r, c, occupyMask)) {
    mainLand[covered] = TileID(r, c);
  }
}

void MapInfo::ResetSubLands() {
  for (const auto& [sub, main] : mainLand) {
    int r = 0;
    int c = 0;
    ParseTileID(main, r, c);
    const int word = GetMask(r, c);
    ParseTileID(sub, r, c);
    mask.At(r, c) = word;
  }
}

void MapInfo::AddPath(int sr, int sc, int tr, int tc, const std::vector<int>& path) {
  const int from = TileID(sr, sc);
  const int to = TileID(tr, tc);
  // Copied first, because `path` may be the very list that GetPath gave, which the erase below
  // destroys.
  std::vector<int> stored = path;
  AddNext(from, to);
  AddNext(to, from);
  std::erase_if(edges, [&](const Edge& edge) {
    const bool joins = std::minmax(edge.tile_id1, edge.tile_id2) == std::minmax(from, to);
    if (joins) {
      edgePaths.erase(edge.path_id);
    }
    return joins;
  });
  const int64_t pathId = PathID(from, to);
  if (!edgePaths.try_emplace(pathId, std::move(stored)).second) {
    throw ArgumentException("the path {} is stored already, and no edge names it", pathId);
  }
  edges.push_back({from, to, pathId});
}

// The tiles come in the order they were stored, whichever end is named first.
const std::vector<int>* MapInfo::GetPath(int sr, int sc, int tr, int tc) const {
  return GetPath(PathID(TileID(sr, sc), TileID(tr, tc)));
}

void MapInfo::ClearPaths() {
  edges.clear();
  edgePaths.clear();
  graphic.clear();
}

void MapInfo::AddBridge(std::vector<int> joinedAreas, int r, int c) {
  bridges.push_back({std::move(joinedAreas), r, c});
}

void MapInfo::AddDecoration(int tid, std::string_view resource, Vector3 displacement) {
  decorations.push_back(
      std::make_shared<Decoration>(Decoration{tid, std::string(resource), displacement}));
}

void MapInfo::ResetSize(int r, int c) {
  // Made before anything changes, so a refused size leaves the map as it was. Added cells are 0,
  // which means empty.
  Grid<int> resized(r, c);
  for (int y = 0; y < std::min(r, row); ++y) {
    for (int x = 0; x < std::min(c, col); ++x) {
      resized.At(y, x) = GetMask(y, x);
    }
  }
  mask = std::move(resized);
  row = r;
  col = c;
}

// The copy constructor relies on this list, so a new field is copied only once it is named here.
void MapInfo::Copy(const MapInfo& info) {
  offset = info.offset;
  tile_size = info.tile_size;
  interval = info.interval;
  name = info.name;
  id = info.id;
  row = info.row;
  col = info.col;
  mask = info.mask;
  mainLand = info.mainLand;
  areas = info.areas;
  edgePaths = info.edgePaths;
  edges = info.edges;
  graphic = info.graphic;
  decorations = info.decorations;
  bridges = info.bridges;
}

bool MapInfo::Equals(const MapInfo* rhs) const {
  return rhs != nullptr && Approximately(offset, rhs->offset) &&
         Approximately(tile_size, rhs->tile_size) && Approximately(interval, rhs->interval) &&
         row == rhs->row && col == rhs->col && name == rhs->name;
}

}  // namespace gannet::TMAP
