#include "maps/view/MapView.h"

#include "maps/model/MapInfo.h"
#include "maps/model/Tools.h"
#include "maps/view/Map.h"
#include "platform/base/Scope.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/render/tilemap/Tilemap.h"

namespace gannet::TMAP {
namespace {

// The rows or columns of the window: the first, and one past the last.
std::pair<int, int> Span(int64_t centre, int half, int limit) {
  return {static_cast<int>(Clamp(centre - half, 0, limit)),
          static_cast<int>(Clamp(centre + half, 0, limit))};
}

}  // namespace

void MapView::TObjct::Set(GameObject& object) {
  go = &object;
  renderers = object.GetComponentsInChildren<Renderer>();
}

void MapView::TObjct::SetLayer(std::string_view sortingLayerName, int sortingOrder,
                               int layer) const {
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer) {
      PlaceRenderer(*renderer, sortingLayerName, sortingOrder, layer);
    }
  }
}

void MapView::TObjct::SetPosition(Vector3 p) const {
  if (go) {
    go->GetTransform().SetPosition(p);
  }
}

void MapView::TObjct::SetVisible(bool b) const {
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer) {
      renderer->SetEnabled(b);
    }
  }
}

void MapView::Init(Map* map, int viewWidth, int viewHeight) {
  m_map = map;
  m_viewWidth = viewWidth;
  m_viewHeight = viewHeight;
  m_viewHalfWidth = viewWidth / 2;
  m_viewHalfHeight = viewHeight / 2;
}

void MapView::AddObjectTemplate(int type, int level, GameObject* objectTemplate) {
  if (objectTemplate != nullptr) {
    m_templates[CacheKey(type, level)] = objectTemplate;
  }
}

void MapView::SetLayer(std::string_view sortingLayerName, int sortingOrder, int layer) {
  m_sortingLayerName = sortingLayerName;
  m_sortingOrder = sortingOrder;
  m_layer = layer;
  ResetLayer(GetTransform());
}

void MapView::OnViewChanged(float wx, float wy, int& row, int& col) {
  row = col = 0;
  if (!m_map || !m_map->GetInfo() || !m_map->m_area || !m_map->m_object) {
    return;
  }
  m_map->WorldToCellCoord(wx, wy, 0, row, col);
  // The hooks of a new copy may call back.
  if (mMoving || (row == m_lastRow && col == m_lastCol)) {
    return;
  }
  const ScopedValue moving(mMoving, true);
  m_lastRow = row;
  m_lastCol = col;
  const std::shared_ptr<const MapInfo> info = m_map->GetInfo();
  MoveWindow(*info, row, col);
}

void MapView::MoveWindow(const MapInfo& info, int row, int col) {
  const auto [firstRow, rowEnd] = Span(row, m_viewHalfHeight, info.col > 0 ? info.row : 0);
  const auto [firstCol, colEnd] = Span(col, m_viewHalfWidth, info.col);
  // A word of 0 or less is an empty cell.
  const auto keyAt = [&](int r, int c) {
    const int word = info.GetMask(r, c);
    const bool shown = r >= firstRow && r < rowEnd && c >= firstCol && c < colEnd && word > 0 &&
                       MapInfo::GetType(word) != 0;
    return shown ? CacheKey(MapInfo::GetType(word), MapInfo::GetLevel(word)) : 0;
  };
  for (int r = firstRow; r < rowEnd; ++r) {
    for (int c = firstCol; c < colEnd; ++c) {
      const int key = keyAt(r, c);
      const Slot* shown = key != 0 ? Find(m_objects, MapInfo::PackCell(r, c)) : nullptr;
      // After another map is loaded, a cell that stays in the window may name another type or
      // level; keeping the old object would show one that the map no longer has.
      if (key != 0 && (shown == nullptr || (*shown)->cacheType != key)) {
        const Slot entering = Show(r, c, key);
        Park(std::exchange(m_objects[entering->id], entering));
      }
    }
  }
  std::erase_if(m_objects, [&](const auto& entry) {
    const bool leaves = keyAt(entry.second->r, entry.second->c) == 0;
    if (leaves) {
      Park(entry.second);
    }
    return leaves;
  });
}

MapView::Slot MapView::Show(int r, int c, int cacheKey) {
  const Slot obj = m_cache.Create(cacheKey);
  obj->r = r;
  obj->c = c;
  obj->id = MapInfo::PackCell(r, c);
  obj->cacheType = cacheKey;
  InitObject(*obj);
  Vector3Int tile;
  m_map->CellCoordToTileCoord(r, c, tile);
  obj->SetPosition(m_map->m_object->CellToWorld(tile));
  obj->SetVisible(true);
  return obj;
}

void MapView::Park(const Slot& obj) {
  if (obj) {
    m_cache.RecycleTile(obj->cacheType, obj);
    obj->SetVisible(false);
  }
}

void MapView::InitObject(TObjct& obj) {
  const Ref<GameObject>* objectTemplate = Find(m_templates, obj.cacheType);
  if (obj.instanced() || objectTemplate == nullptr || !*objectTemplate) {
    return;
  }
  const Ref<GameObject> copy = Instantiate(**objectTemplate, &GetTransform());
  Tools::Identity(copy, &GetTransform());
  obj.Set(*copy);
  obj.SetLayer(m_sortingLayerName, m_sortingOrder, m_layer);
}

void MapView::ResetLayer(const Transform& trans) const {
  for (int i = 0; i < trans.GetChildCount(); ++i) {
    const Transform& child = trans.GetChild(i);
    if (const Ref<SpriteRenderer> sprite = child.GetComponent<SpriteRenderer>()) {
      PlaceRenderer(*sprite, m_sortingLayerName, m_sortingOrder, m_layer);
    }
    child.GetGameObject().SetLayer(m_layer);
    ResetLayer(child);
  }
}

std::optional<std::vector<Ref<TileAsset>>> MapView::CollectTilesInView(float wx, float wy) const {
  if (!m_map || !m_map->m_object) {
    return std::nullopt;
  }
  int row = 0;
  int col = 0;
  const Vector3Int centre = m_map->WorldToCellCoord(wx, wy, 0, row, col);
  return m_map->m_object->GetTilesBlock(
      {WrapSubtract(centre.x, m_viewHalfWidth), WrapSubtract(centre.y, m_viewHalfHeight), -1},
      {m_viewWidth, m_viewHeight, 2});
}

}  // namespace gannet::TMAP
