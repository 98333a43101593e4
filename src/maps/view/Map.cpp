/*
 * Joins a loaded MapInfo to the tilemaps of a scene object and answers questions about its cells.
 * Awake collects the layers, their sorting orders and the view; the Init methods parse a file and
 * end in Set, which stores the info that the queries read. Positions pass through the Area layer,
 * whose origin is the offset between its tiles and the map's rows and columns. Layers, info and
 * view can each be absent, so methods check for them before use.
 */
#include "maps/view/Map.h"

#include "maps/model/MapInfo.h"
#include "maps/model/Tools.h"
#include "maps/view/MapView.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Console.h"
#include "platform/render/tilemap/TilemapRenderer.h"

namespace gannet::TMAP {

void PlaceRenderer(Renderer& renderer, std::string_view sortingLayerName, int sortingOrder,
                   int layer) {
  renderer.SetSortingLayerName(sortingLayerName);
  renderer.SetSortingOrder(sortingOrder);
  renderer.GetGameObject().SetLayer(layer);
}

void Map::Awake() {
  FindLayer(m_area, "Area");
  FindLayer(m_water, "Water");
  FindLayer(m_land, "Ground");
  FindLayer(m_object, "Object");
  FindLayer(m_mark, "Mark");
  for (const Ref<Tilemap>& layer : GetComponentsInChildren<Tilemap>(true)) {
    if (const Ref<TilemapRenderer> renderer = layer->GetComponent<TilemapRenderer>()) {
      // These orders are the fixed base for SetLayer, so they are recorded before anything there
      // changes them.
      m_oriOrder.emplace_back(layer, renderer->GetSortingOrder());
    }
  }
  m_view = GetComponentInChildren<MapView>();
  if (!m_view) {
    m_view = Tools::CreateGemeObject("View", &GetTransform())->AddComponent<MapView>();
  }
  // This comes after the view is found or made, because without one the call does nothing.
  SetViewBoundSize(MapView::DEFAULT_WIDTH, MapView::DEFAULT_HEIGHT);
}

void Map::FindLayer(Ref<Tilemap>& layer, std::string_view childName) const {
  // A layer that is already set is kept; the child's name only fills a gap.
  if (const Ref<Transform> child = GetTransform().Find(childName); child && !layer) {
    layer = child->GetComponent<Tilemap>();
  }
}

bool Map::InitFromAB(AssetBundle& ab, std::string_view name) {
  return InitFromTextAsset(ab.LoadAsset<TextAsset>(name));
}

bool Map::InitFromTextAsset(TextAsset* ta) {
  return ta != nullptr && LogExceptions([&] {
           const auto info = std::make_shared<MapInfo>();
           // Whoever hears a logged line could unload the asset.
           const std::string bytes = ta->GetBytes();
           // Parsing fills a separate MapInfo and Set comes last, so an exception on the way
           // leaves the current id and info untouched.
           ByteReader reader(bytes);
           info->InitFromBin(reader);
           Set(info);
         });
}

void Map::Set(std::shared_ptr<MapInfo> info) {
  // The id is read before the move below empties the pointer.
  id = Require(info).id;
  m_info = std::move(info);
  if (m_area) {
    // The flag tells whether map row 0 lies on an odd tile row. An origin of -3 leaves the
    // remainder -1, so the test is against 0 and not 1.
    m_info->odd = Origin().y % 2 != 0;
  }
}

void Map::InitLands() {
  if (!m_info) {
    return;
  }
  // This replaces an existing table, so a call after a new map has been set rebuilds it, while
  // GetLands builds one only if there is none.
  m_lands.emplace();
  for (int c = 0; c < m_info->col && m_info->row > 0; ++c) {
    for (int r = 0; r < m_info->row; ++r) {
      if (const int type = MapInfo::GetTileType(m_info->GetMask(r, c)); type > 0) {
        (*m_lands)[type].push_back(m_info->TileID(r, c));
      }
    }
  }
}

Map::TileIds Map::GetLands(int type) {
  if (!m_lands) {
    InitLands();
  }
  // A type gets its entry together with its first tile, so the answer is a filled list or none,
  // not an empty list.
  const std::vector<int>* tiles = m_lands ? Find(*m_lands, type) : nullptr;
  return tiles != nullptr ? TileIds(*tiles) : std::nullopt;
}

void Map::Reset() {
  ClearAllMark();
  ClearTileOccupy();
  // The Mark layer has just been wiped as a whole, so the paths are dropped without clearing their
  // cells one by one.
  m_pathes.clear();
  ClearAllDyncObjectTile();
}

void Map::SetLayerVisible(std::string_view name, bool v) {
  const Ref<Transform> child = GetTransform().Find(name);
  if (const auto renderer = child ? child->GetComponent<TilemapRenderer>() : nullptr) {
    renderer->SetEnabled(v);
  }
}

void Map::SetLayer(std::string_view sortingLayerName, int sortingOrder, int layer) {
  GetGameObject().SetLayer(layer);
  // The view is drawn at the Object layer's order, or at the plain base if that layer has no
  // recorded renderer.
  int objectOrder = sortingOrder;
  for (const auto& [tilemap, recorded] : m_oriOrder) {
    if (const auto renderer = tilemap ? tilemap->GetComponent<TilemapRenderer>() : nullptr) {
      // The recorded order is added to the new base, not to the current order, so repeated calls
      // do not pile up: a layer recorded at 3 gets 103 for base 100 and then 203 for base 200.
      PlaceRenderer(*renderer, sortingLayerName, WrapAdd(sortingOrder, recorded), layer);
      if (tilemap.Get() == m_object.Get()) {
        objectOrder = WrapAdd(sortingOrder, recorded);
      }
    }
  }
  if (m_view) {
    m_view->SetLayer(sortingLayerName, objectOrder, layer);
  }
}

void Map::SetViewBoundSize(int width, int height) {
  if (m_view) {
    m_view->Init(this, width, height);
  }
}

void Map::AddObjectTemplate(AssetBundle& ab, int type, int level, std::string_view name) {
  const Ref<GameObject> objectTemplate = ab.LoadAsset<GameObject>(name);
  if (m_view) {
    m_view->AddObjectTemplate(type, level, objectTemplate);
  }
}

void Map::OnViewChanged(float wx, float wy, int& row, int& col) {
  // The outputs are set first, so the caller gets 0, 0 when there is no view.
  row = col = 0;
  if (m_view) {
    m_view->OnViewChanged(wx, wy, row, col);
  }
}

void Map::QueryTile(float x, float y, float z, const DelegateMapQuary& call) const {
  int r = 0;
  int c = 0;
  GetCellCoord(x, y, z, r, c);
  QueryTile(r, c, call);
}

void Map::QueryTile(int r, int c, const DelegateMapQuary& call) const {
  if (!IsCell(r, c)) {
    // The callback runs on a miss too, with false, zeros and the row and column that were asked
    // for.
    call(false, 0, 0, 0, 0, 0, 0, r, c);
    return;
  }
  const int word = m_info->GetMask(r, c);
  call(true, MapInfo::GetArea(word), m_info->TileID(r, c), m_info->MainLand(r, c),
       MapInfo::GetTileType(word), MapInfo::GetType(word), MapInfo::GetLevel(word), r, c);
}

void Map::GetTileInfo(int tileid, const DelegateMapQuary& call) const {
  int r = 0;
  int c = 0;
  // Without a map the cell stays 0, 0, and QueryTile then reports a miss there.
  if (m_info) {
    MapInfo::ParseTileID(tileid, r, c);
  }
  QueryTile(r, c, call);
}

Map::TileIds Map::GetNeighbor(int r, int c) const {
  return m_info ? TileIds(m_info->Neighbor(r, c)) : std::nullopt;
}

void Map::GetCellCoord(float x, float y, float z, int& row, int& col) const {
  WorldToCellCoord(x, y, z, row, col);
}

Vector3 Map::GetWorldPosition(int r, int c) const {
  Vector3Int tile;
  return CellCoordToTileCoord(r, c, tile) ? m_area->CellToWorld(tile) : Vector3();
}

Vector3 Map::GetWorldSize() const {
  // A map of 10 rows and 20 columns is measured from cell (0, 0) to cell (10, 20), one past the
  // last row and column. The conversion does not check the map's bounds, so that corner is
  // allowed.
  return m_info ? GetWorldPosition(m_info->row, m_info->col) - GetWorldPosition(0, 0) : Vector3();
}

Vector3 Map::GetWorldCenter() const {
  return m_info ? (GetWorldPosition(m_info->row, m_info->col) + GetWorldPosition(0, 0)) * 0.5f
                : Vector3();
}

Vector3 Map::GetMapSize() const {
  return m_info ? Vector3(m_info->col, m_info->row, 0) : Vector3();
}

Vector3Int Map::WorldToCellCoord(float x, float y, float z, int& row, int& col) const {
  const Vector3Int tile = m_area ? m_area->WorldToCell({x, y, z}) : Vector3Int();
  TileCoordToCellCoord(tile.x, tile.y, tile.z, row, col);
  return tile;
}

bool Map::TileCoordToCellCoord(int x, int y, int /*z*/, int& row, int& col) const {
  // With the origin at (-5, -3), tile (2, 1) is row 1 + 3 = 4 and column 2 + 5 = 7. The result may
  // lie outside the map; IsCell is the check for that.
  row = WrapSubtract(y, Origin().y);
  col = WrapSubtract(x, Origin().x);
  return m_area != nullptr;
}

bool Map::CellCoordToTileCoord(int row, int col, Vector3Int& tile) const {
  return CellCoordToTileCoord(row, col, tile.x, tile.y, tile.z);
}

bool Map::CellCoordToTileCoord(int row, int col, int& x, int& y, int& z) const {
  // This undoes TileCoordToCellCoord: row 4 and column 7 with the origin (-5, -3) give tile (2, 1)
  // again. The outputs are filled even when the result is false.
  x = WrapAdd(col, Origin().x);
  y = WrapAdd(row, Origin().y);
  z = 0;
  return m_area != nullptr;
}

Vector2Int Map::Origin() const {
  return m_area ? m_area->GetOrigin() : Vector2Int();
}

bool Map::IsCell(int r, int c) const {
  return m_info && m_info->Valid(r, c);
}

}  // namespace gannet::TMAP
