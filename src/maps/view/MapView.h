#pragma once

#include <map>
#include <optional>

#include "maps/view/ObjectPool.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class Renderer;
class TileAsset;

namespace TMAP {

class Map;
class MapInfo;

// Shows the objects that a map's cell words name, for a window of cells around a view point. They
// are copies of templates, under this component's object; one that leaves the window is hidden and
// waits for another cell of its type and level.
class MapView : public Behaviour {
public:
  static constexpr int DEFAULT_WIDTH = 20;
  static constexpr int DEFAULT_HEIGHT = 10;

  // The place of one cell's object. It has none while no template is registered.
  struct TObjct {
    bool instanced() const { return go != nullptr; }
    void Set(GameObject& object);
    void SetLayer(std::string_view sortingLayerName, int sortingOrder, int layer) const;
    void SetPosition(Vector3 p) const;
    void SetVisible(bool b) const;

    int r = 0;
    int c = 0;
    int id = 0;  // the packed cell
    int cacheType = 0;
    Ref<GameObject> go;
    std::vector<Ref<Renderer>> renderers;
  };

  // A new size, like a new map, shows at the next change of view cell.
  void Init(Map* map, int viewWidth, int viewHeight);
  void AddObjectTemplate(int type, int level, GameObject* objectTemplate);
  void SetLayer(std::string_view sortingLayerName, int sortingOrder, int layer);

  // Moves the window to the cell under the world point, and gives that cell.
  void OnViewChanged(float wx, float wy, int& row, int& col);

  // The Object layer's tiles in a block two planes deep around the point.
  std::optional<std::vector<Ref<TileAsset>>> CollectTilesInView(float wx, float wy) const;

private:
  using Slot = std::shared_ptr<TObjct>;

  static int CacheKey(int type, int level) { return level | (type << 16); }
  void MoveWindow(const MapInfo& info, int row, int col);
  Slot Show(int r, int c, int cacheKey);
  void Park(const Slot& obj);
  void InitObject(TObjct& obj);
  void ResetLayer(const Transform& trans) const;

  Ref<Map> m_map;
  std::string m_sortingLayerName;
  int m_sortingOrder = 0;
  int m_layer = 0;
  int m_viewWidth = DEFAULT_WIDTH;
  int m_viewHeight = DEFAULT_HEIGHT;
  int m_viewHalfWidth = DEFAULT_WIDTH / 2;
  int m_viewHalfHeight = DEFAULT_HEIGHT / 2;
  int m_lastRow = INT32_MIN;
  int m_lastCol = INT32_MIN;
  std::map<int, Slot> m_objects;
  ObjectPool<TObjct> m_cache;
  std::unordered_map<int, Ref<GameObject>> m_templates;
  bool mMoving = false;
};

}  // namespace TMAP
}  // namespace gannet
