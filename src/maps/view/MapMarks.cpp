// What a Map paints on its Mark and Object layers.
#include "maps/model/MapInfo.h"
#include "maps/view/Map.h"
#include "maps/view/MapTiles.h"
#include "platform/assets/AssetBundle.h"
#include "platform/base/Console.h"
#include "platform/render/tilemap/Tilemap.h"

namespace gannet::TMAP {
namespace {

// An unknown type and a type stored with a null tile both give null, so the Add methods may still
// fill the latter.
Ref<TileAsset> TileOf(const std::unordered_map<int, Ref<TileAsset>>& tiles, int type) {
  const Ref<TileAsset>* tile = Find(tiles, type);
  return tile != nullptr ? *tile : nullptr;
}

}  // namespace

void Map::AddMarkTileByAB(AssetBundle& ab, int type, std::string_view name) {
  if (TileOf(m_markTiles, type)) {
    return;
  }
  if (const Ref<MarkTile> loaded = ab.LoadAsset<MarkTile>(name)) {
    // The map keeps a tile of its own, built from the loaded one's sprite and colour, and not the
    // bundle's object.
    const Ref<MarkTile> copy = Create<MarkTile>(loaded->sprite.Get(), loaded->color);
    copy->SetName(loaded->GetName() + "(Clone)");
    AddMarkTile(type, copy);
  }
}

void Map::AddMarkTile(int type, TileAsset* tile) {
  // The cast also fails for null, so only a real MarkTile is stored.
  if (dynamic_cast<MarkTile*>(tile) != nullptr && !TileOf(m_markTiles, type)) {
    m_markTiles[type] = tile;
  }
}

void Map::AddObjectTile(int type, TileAsset* tile) {
  if (!TileOf(m_objectTiles, type)) {
    m_objectTiles[type] = tile;
  }
}

bool Map::ShowObjectTile(int type, int r, int c) {
  const Ref<TileAsset> tile = TileOf(m_objectTiles, type);
  if (!m_info || !m_area || !m_object || !tile) {
    return false;
  }
  Paint(m_object, r, c, tile);
  // The list may name a cell twice, or one that ClearObjectTile has emptied since; clearing it
  // once more does no harm.
  m_dyncObjectTiles.push_back(m_info->TileID(r, c));
  return true;
}

void Map::ClearAllDyncObjectTile() {
  // Leaving before the list is taken keeps the ids for a later call, when the map and layers are
  // there.
  if (!m_info || !m_area || !m_object) {
    return;
  }
  for (const int tid : std::exchange(m_dyncObjectTiles, {})) {
    int r = 0;
    int c = 0;
    MapInfo::ParseTileID(tid, r, c);
    ClearObjectTile(r, c);
  }
}

void Map::Mark(int r, int c, int type) {
  if (!m_area || !IsCell(r, c)) {
    return;
  }
  const Ref<TileAsset> tile = TileOf(m_markTiles, type);
  Paint(m_mark, r, c, tile);
  for (const int neighbour : m_info->Neighbor(r, c)) {
    int nr = 0;
    int nc = 0;
    MapInfo::ParseTileID(neighbour, nr, nc);
    // The link is read from the neighbour's side: one that names this cell as its main land gets
    // the same tile, or is cleared along with it when the tile is null.
    if (m_info->MainLand(nr, nc) == m_info->TileID(r, c)) {
      Paint(m_mark, nr, nc, tile);
    }
  }
  // Negative types are the usual way to clear and stay quiet. Any other type without a tile is
  // logged, after the cells have been cleared.
  if (type >= 0 && !tile) {
    Vector3Int cell;
    CellCoordToTileCoord(r, c, cell);
    const Vector3 p = GetWorldPosition(r, c);
    Console::Log(fmt::format("TMap Mark: {},{},,{},({}, {}, 0),({:.2f}, {:.2f}, {:.2f})", r, c,
                             type, cell.x, cell.y, p.x, p.y, p.z));
  }
}

void Map::Mark(int tileid, int type) {
  int r = 0;
  int c = 0;
  MapInfo::ParseTileID(tileid, r, c);
  Mark(r, c, type);
}

void Map::MarkArea(int area, int type) {
  if (const std::vector<int>* cells = m_info ? Find(m_info->areas, area) : nullptr) {
    const Ref<TileAsset> tile = TileOf(m_markTiles, type);
    for (const int cell : *cells) {
      // Areas hold packed cells, not tile ids: 0x30005 is row 3, column 5. They are painted
      // directly, without the neighbour step of Mark.
      Paint(m_mark, cell >> 16, cell & 0xFFFF, tile);
    }
  }
}

Map::TileIds Map::MarkPath(std::string_view key, int type, int sr, int sc, int er, int ec,
                           int64_t occupy) {
  // The old path goes first, as clearing it later would wipe cells that the new one shares. It
  // stays cleared if no way is found.
  ClearMarkedPath(key);
  return ShowPath(key, FindPath(sr, sc, er, ec, occupy), type);
}

Map::TileIds Map::MarkEdge(std::string_view key, int type, int64_t path_id) {
  ClearMarkedPath(key);
  const std::vector<int>* stored = m_info ? m_info->GetPath(path_id) : nullptr;
  return stored != nullptr ? ShowPath(key, *stored, type) : std::nullopt;
}

Map::TileIds Map::ShowPath(std::string_view key, TileIds path, int type) {
  if (path) {
    MarkAll(*path, type);
    // The list is kept under its key because clearing the path later needs the same cells.
    m_pathes[std::string(key)] = *path;
  }
  return path;
}

bool Map::ClearMarkedPath(std::string_view key) {
  const auto found = m_pathes.find(key);
  if (found == m_pathes.end()) {
    return false;
  }
  // Extracting takes the entry out of the table, while the temporary keeps its list alive until
  // the cells are cleared.
  MarkAll(m_pathes.extract(found).mapped(), NO_MARK);
  return true;
}

bool Map::ClearAllMarkedPath() {
  for (const auto& [key, path] : std::exchange(m_pathes, {})) {
    MarkAll(path, NO_MARK);
  }
  return true;
}

bool Map::ClearAllMark() {
  // The stored paths are left alone here, so Reset drops them itself.
  if (m_mark) {
    m_mark->ClearAllTiles();
  }
  return true;
}

void Map::MarkAll(const std::vector<int>& tiles, int type) {
  for (const int tid : tiles) {
    // Going through Mark lets each main cell on the path take its adjacent cells along, both when
    // painting and when clearing.
    Mark(tid, type);
  }
}

// By way of the world, since the layers need not share their origin.
void Map::Paint(Tilemap* layer, int r, int c, TileAsset* tile) const {
  // Without the Area layer each cell would map to the world's zero point, so nothing is painted
  // then. A null tile empties the cell.
  if (layer != nullptr && m_area) {
    layer->SetTile(layer->WorldToCell(GetWorldPosition(r, c)), tile);
  }
}

}  // namespace gannet::TMAP
