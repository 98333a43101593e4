#pragma once

#include <optional>

#include "maps/editor/ExportTools.h"
#include "maps/editor/HexData.h"
#include "maps/model/Grid.h"

namespace gannet {

class HexTest;

// The camera's poses in a battle's two phases. Angles are in degrees.
struct BattleCameraData {
  void ExportClient(int depth, std::string& text) const;

  Vector3 formationCameraPos{0, 11, -12};
  Vector3 formationCameraRot{58, 0, 0};
  Vector3 fightCameraPos{0, 11, -12};
  Vector3 fightCameraRot{50, 0, 0};
  float formationFov = 40;
  float fightFov = 35;
};

// The scene model under the grid. It owns `resGo` until `Clear`.
struct MapSceneResData {
  void ExportClient(int depth, std::string& text) const;
  void Clear();

  std::string resName = "battle_deck02";
  Vector3 postion{0.18f, 0, 0};
  Vector3 rotation;
  Ref<Object> resObj;
  Ref<GameObject> resGo;
};

// One battle map as the editor holds it, and the two texts that it hands to the game.
class MapBaseData : public Bindable {
public:
  using HexGrid = Grid<std::shared_ptr<HexData>>;

  // From the grid to its stored form `hexDataList`, and back. The records are shared.
  void SerializableHexData();
  void Deserialization();

  // Destroys the map's objects in the editor scene.
  void Clear();

  // A Lua table constructor.
  void ExportClient(std::string& text, int depth);

  // An Erlang map, with the formation hexes that the last `ExportClient` collected.
  void ExporServer(std::string& text) const;

  int mapId = 1;
  int col = 5;
  int row = 1;
  float size = 0.4f;
  float xOff = -1.85f;
  float yOff = -6.43f;
  float height = 0.2f;
  BattleCameraData cameraData;
  std::vector<std::shared_ptr<HexData>> hexDataList;
  MapSceneResData mapSceneResData;
  std::string fiterStr;

  // The editor's working state, which is not stored.
  std::optional<HexGrid> mapHexDatas;
  std::optional<HexGrid> mapHexPreDatas;
  bool isFormation = true;
  bool lastFormation = false;
  Ref<HexTest> hexManager;
  std::vector<Table> canFormations;
  std::vector<Table> terrainTys;
  std::vector<Table> obstacles;
  std::vector<std::shared_ptr<BaseSceneEvent>> sceneItemEvents;

private:
  std::vector<std::shared_ptr<HexData>> Hexes() const;
  void CollectLists();
};

}  // namespace gannet
