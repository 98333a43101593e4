#pragma once

#include <optional>

#include "platform/base/StringMap.h"
#include "platform/render/tilemap/Tilemap.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class AssetBundle;
class Renderer;
class TextAsset;
class TileAsset;

namespace TMAP {

class MapInfo;
class MapView;

// Gives a renderer its place in the drawing order, and its object a layer.
void PlaceRenderer(Renderer& renderer, std::string_view sortingLayerName, int sortingOrder,
                   int layer);

// Puts one hex map on the scene: the tilemaps of the children "Area", "Water", "Ground", "Object"
// and "Mark", queries, marks, paths and the object view. Map cell (r, c) is the cell of the Area
// layer that lies so far from the lowest corner of that layer's bounds. Whatever needs a missing
// layer or map does nothing.
class Map : public Behaviour {
public:
  using DelegateMapQuary = Callback<void(bool succ, int area, int tileid, int mainland,
                                         int landType, int param1, int param2, int row, int col)>;
  using TileIds = std::optional<std::vector<int>>;

  // A bad file is logged, gives false and leaves the old map. Marks, occupants, the lands table and
  // the view outlast a load.
  bool InitFromAB(AssetBundle& ab, std::string_view name);
  bool InitFromTextAsset(TextAsset* ta);
  void Set(std::shared_ptr<MapInfo> info);
  const std::shared_ptr<MapInfo>& GetInfo() const { return m_info; }

  // The cells of a tile type, column by column.
  void InitLands();
  TileIds GetLands(int type);

  // Clears marks, occupants and shown object tiles.
  void Reset();

  void SetLayerVisible(std::string_view name, bool v);

  // The layers keep the differences in sorting order that they had at creation.
  void SetLayer(std::string_view sortingLayerName, int sortingOrder, int layer);
  void SetViewBoundSize(int width, int height);
  void AddObjectTemplate(AssetBundle& ab, int type, int level, std::string_view name);
  void OnViewChanged(float wx, float wy, int& row, int& col);

  // The first tile for a type stays.
  void AddMarkTileByAB(AssetBundle& ab, int type, std::string_view name);
  void AddMarkTile(int type, TileAsset* tile);
  void AddObjectTile(int type, TileAsset* tile);

  bool ShowObjectTile(int type, int r, int c);
  void ClearObjectTile(int r, int c) { Paint(m_object, r, c, nullptr); }
  void ClearAllDyncObjectTile();

  void SetTileOccupy(int tid, int64_t occupy) { m_tileOccupy[tid] = occupy; }
  void ClearTileOccupy() { m_tileOccupy.clear(); }

  void QueryTile(float x, float y, float z, const DelegateMapQuary& call) const;
  void QueryTile(int r, int c, const DelegateMapQuary& call) const;
  void GetTileInfo(int tileid, const DelegateMapQuary& call) const;
  TileIds GetNeighbor(int r, int c) const;

  // 0 for a cell of the map, marked or not, else -2.
  int GetMark(int r, int c) const { return IsCell(r, c) ? 0 : -2; }
  void GetCellCoord(float x, float y, float z, int& row, int& col) const;
  Vector3 GetWorldPosition(int r, int c) const;
  Vector3 GetWorldSize() const;
  Vector3 GetWorldCenter() const;
  Vector3 GetMapSize() const;

  // A type without a tile, such as -1, clears. A main cell takes the adjacent cells of its land
  // along.
  void Mark(int r, int c, int type);
  void Mark(int tileid, int type);
  void MarkArea(int area, int type);

  // Each replaces the path that was marked under the key.
  TileIds MarkPath(std::string_view key, int type, int sr, int sc, int er, int ec, int64_t occupy);
  TileIds MarkEdge(std::string_view key, int type, int64_t path_id);
  bool ClearMarkedPath(std::string_view key);
  bool ClearAllMarkedPath();
  bool ClearAllMark();

  // The destination first and the start last. `occupy` is who asks; 0 passes every road and fort.
  TileIds FindPath(int sr, int sc, int er, int ec, int64_t occupy) const;

  // Between map cells and cells of the layers. Without the Area layer nothing is offset.
  Vector3Int WorldToCellCoord(float x, float y, float z, int& row, int& col) const;
  bool TileCoordToCellCoord(int x, int y, int z, int& row, int& col) const;
  bool CellCoordToTileCoord(int row, int col, Vector3Int& tile) const;
  bool CellCoordToTileCoord(int row, int col, int& x, int& y, int& z) const;

  int id = 0;
  Ref<Tilemap> m_area;
  Ref<Tilemap> m_water;
  Ref<Tilemap> m_land;
  Ref<Tilemap> m_object;
  Ref<Tilemap> m_mark;

protected:
  void Awake() override;

private:
  static constexpr int NO_MARK = -1;
  using TilesByType = std::unordered_map<int, Ref<TileAsset>>;

  void FindLayer(Ref<Tilemap>& layer, std::string_view childName) const;
  Vector2Int Origin() const;
  bool IsCell(int r, int c) const;
  void Paint(Tilemap* layer, int r, int c, TileAsset* tile) const;
  TileIds ShowPath(std::string_view key, TileIds path, int type);
  void MarkAll(const std::vector<int>& tiles, int type);
  bool Reachable(int sx, int sy, int x, int y, int64_t param) const;
  bool IsOpenTo(int r, int c, int64_t searcher) const;
  bool IsHeldBy(int tid, int64_t occupant) const;

  std::shared_ptr<MapInfo> m_info;
  std::optional<std::unordered_map<int, std::vector<int>>> m_lands;
  std::vector<std::pair<Ref<Tilemap>, int>> m_oriOrder;
  TilesByType m_markTiles;
  TilesByType m_objectTiles;
  std::unordered_map<int, int64_t> m_tileOccupy;
  std::vector<int> m_dyncObjectTiles;
  StringMap<std::vector<int>> m_pathes;
  Ref<MapView> m_view;
};

}  // namespace TMAP
}  // namespace gannet
