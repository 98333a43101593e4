#pragma once

#include "platform/types/Object.h"

// The battle-map editor's constants and configuration assets.
namespace gannet {

class Sprite;

struct BattleMapUtilityTool {
  enum class BattleSceneEventType { NONE, TRANSFER };
  enum class BattleTerrainType { NONE, RIVER, MOUNTAIN };

  static constexpr const char* BattleSceneEventTriggerType[] = {"进入触发"};
  static constexpr const char* BattleMapFilterType[] = {
      "关卡",     "竞技场",           "爬塔",        "猎宝",
      "世界boss", "金银岛",           "擂台赛",      "公会boss",
      "公会战",   "世界boss机遇关卡", "海上寻宝战斗"};

  static constexpr const char* jsonPath = "Assets/Scripts/BattleMap/地图数据";
  static constexpr const char* terrainPath = "Assets/Scripts/BattleMap/HexTerrainTypeCfg.asset";
  static constexpr const char* eventPath = "Assets/Scripts/BattleMap/HexEventTypeCfg.asset";
  static constexpr const char* scenePrebPath = "Assets/XResources/scene/sceneItem/";
  static constexpr const char* sceneMapPath = "Assets/XResources/scene/2D_map/";
  static constexpr const char* sceneVeskPath = "Assets/XResources/scene/mapEditor.scene.json";

  // Display names. The editor's windows fill them; the runtime has nothing to load them from.
  static inline std::vector<std::string> terrainNames;
  static inline std::vector<std::string> eventNames;
  static void LoadTerrainData() {}
  static void LoadEventData() {}
};

// A type number and its display name.
struct NamedHexType {
  int ty = 0;
  std::string name;
};

using HexTerrainType = NamedHexType;
using HexEventType = NamedHexType;
using TerrainType = NamedHexType;

struct HexTerrainTypeCfg : Asset {
  std::vector<HexTerrainType> tyList;
};

struct HexEventTypeCfg : Asset {
  std::vector<HexEventType> tyList;
};

struct TerrainTypeCfg : Asset {
  std::vector<TerrainType> tyList;
};

// A scene item that can be put on a hex.
struct SceneIcon {
  int id = 0;
  Ref<Sprite> sprite;
  std::string name;
  std::string res;
  bool needSetDstPos = false;
};

struct SceneIconCfg : Asset {
  std::vector<SceneIcon> idList;
};

}  // namespace gannet
