/*
 * Describes the editor's map records, settings and scene views to the type registry, one member at
 * a time. `RegisterBattleMapTypes` is the way in and runs the three local functions, one for each
 * of those groups. Members that hold live scene objects or can be worked out again are left out,
 * so they have to be rebuilt after loading. The names are plain strings: renaming a member does
 * not change the string beside it.
 */
#include "maps/Types.h"

#include "maps/editor/BattleMapSettings.h"
#include "maps/editor/HexTest.h"
#include "maps/editor/MapBaseData.h"
#include "maps/editor/MapHex.h"
#include "platform/render/textures/Sprite.h"
#include "platform/types/TypeRegistry.h"

// The editor's classes are described for content files only; Lua has no use for them.
namespace gannet {
namespace {

void DescribeMapData(TypeRegistry& types) {
  // The two events below name this class as their base and list only the fields that they add.
  types.Class<BaseSceneEvent, Bindable>("BaseSceneEvent")
      .Hidden()
      .Field("triggerType", &BaseSceneEvent::triggerType, Stored)
      .Field("curX", &BaseSceneEvent::curX, Stored)
      .Field("curY", &BaseSceneEvent::curY, Stored);
  types.Class<TransferSceneEvent, BaseSceneEvent>("TransferSceneEvent")
      .Hidden()
      .Field("desX", &TransferSceneEvent::desX, Stored)
      .Field("desY", &TransferSceneEvent::desY, Stored);
  // The buff is stored with the map although the client text leaves it out, since this class has
  // no `ExportClient` of its own.
  types.Class<AddBuffSceneEvent, BaseSceneEvent>("AddBuffSceneEvent")
      .Hidden()
      .Field("buffId", &AddBuffSceneEvent::buffId, Stored);
  // `resGo` and `resObj` are left out because they belong to the open scene. The event and the
  // resource name are stored here, though the copy constructor of `HexData` does not take them.
  types.Class<HexData, Bindable>("HexData")
      .Hidden()
      .Field("canMove", &HexData::canMove, Stored)
      .Field("canFormation", &HexData::canFormation, Stored)
      .Field("col", &HexData::col, Stored)
      .Field("row", &HexData::row, Stored)
      .Field("sceneEvent", &HexData::sceneEvent, Stored)
      .Field("terrainType", &HexData::terrainType, Stored)
      .Field("sceneEventType", &HexData::sceneEventType, Stored)
      .Field("resName", &HexData::resName, Stored);
  // A plain struct without a base, which `MapBaseData` holds by value as `cameraData`.
  types.Struct<BattleCameraData>("BattleCameraData")
      .Hidden()
      .Field("formationCameraPos", &BattleCameraData::formationCameraPos, Stored)
      .Field("formationCameraRot", &BattleCameraData::formationCameraRot, Stored)
      .Field("fightCameraPos", &BattleCameraData::fightCameraPos, Stored)
      .Field("fightCameraRot", &BattleCameraData::fightCameraRot, Stored)
      .Field("formationFov", &BattleCameraData::formationFov, Stored)
      .Field("fightFov", &BattleCameraData::fightFov, Stored);
  // Only the name and the pose of the model are stored, not the loaded asset or its scene object.
  types.Struct<MapSceneResData>("MapSceneResData")
      .Hidden()
      .Field("resName", &MapSceneResData::resName, Stored)
      .Field("postion", &MapSceneResData::postion, Stored)
      .Field("rotation", &MapSceneResData::rotation, Stored);
  // The grid `mapHexDatas` is not listed; `hexDataList` stands for it. `SerializableHexData`
  // therefore has to run before a map is saved, and `Deserialization` after it is loaded, with
  // `row` and `col` already read. The lists that `CollectLists` fills are left out too, as each
  // client export makes them again.
  types.Class<MapBaseData, Bindable>("MapBaseData")
      .Hidden()
      .Field("mapId", &MapBaseData::mapId, Stored)
      .Field("col", &MapBaseData::col, Stored)
      .Field("row", &MapBaseData::row, Stored)
      .Field("size", &MapBaseData::size, Stored)
      .Field("xOff", &MapBaseData::xOff, Stored)
      .Field("yOff", &MapBaseData::yOff, Stored)
      .Field("height", &MapBaseData::height, Stored)
      .Field("cameraData", &MapBaseData::cameraData, Stored)
      .Field("hexDataList", &MapBaseData::hexDataList, Stored)
      .Field("mapSceneResData", &MapBaseData::mapSceneResData, Stored)
      .Field("fiterStr", &MapBaseData::fiterStr, Stored);
}

// The two structs have no base to name, while the four configuration classes are described as
// kinds of `Asset`. Three of those have a `tyList` of their own, and each is listed separately.
void DescribeSettings(TypeRegistry& types) {
  types.Struct<NamedHexType>("NamedHexType")
      .Hidden()
      .Field("ty", &NamedHexType::ty, Stored)
      .Field("name", &NamedHexType::name, Stored);
  types.Class<HexTerrainTypeCfg, Asset>("HexTerrainTypeCfg")
      .Hidden()
      .Field("tyList", &HexTerrainTypeCfg::tyList, Stored);
  types.Class<HexEventTypeCfg, Asset>("HexEventTypeCfg")
      .Hidden()
      .Field("tyList", &HexEventTypeCfg::tyList, Stored);
  types.Class<TerrainTypeCfg, Asset>("TerrainTypeCfg")
      .Hidden()
      .Field("tyList", &TerrainTypeCfg::tyList, Stored);
  types.Struct<SceneIcon>("SceneIcon")
      .Hidden()
      .Field("id", &SceneIcon::id, Stored)
      .Field("sprite", &SceneIcon::sprite, Stored)
      .Field("name", &SceneIcon::name, Stored)
      .Field("res", &SceneIcon::res, Stored)
      .Field("needSetDstPos", &SceneIcon::needSetDstPos, Stored);
  types.Class<SceneIconCfg, Asset>("SceneIconCfg")
      .Hidden()
      .Field("idList", &SceneIconCfg::idList, Stored);
}

void DescribeView(TypeRegistry& types) {
  types.Class<BattleMap, Behaviour>("BattleMap").Hidden();
  // `meshRenderer` is not stored, because `Awake` fetches it from the object again.
  types.Class<MapHex, Behaviour>("MapHex").Hidden().Field("hexData", &MapHex::hexData, Stored);
  // Stores the grid's measures and the four materials that `SetPosMatState` chooses from. The
  // cells in `games` and `hexList` are left out, as `LoadHexMesh` makes them from those measures.
  types.Class<HexTest, Behaviour>("HexTest")
      .Hidden()
      .Field("size", &HexTest::size, Stored)
      .Field("COL", &HexTest::COL, Stored)
      .Field("ROW", &HexTest::ROW, Stored)
      .Field("normalMat", &HexTest::normalMat, Stored)
      .Field("selectMat", &HexTest::selectMat, Stored)
      .Field("notFormationMat", &HexTest::notFormationMat, Stored)
      .Field("dstPosMat", &HexTest::dstPosMat, Stored);
}

}  // namespace

void RegisterBattleMapTypes(TypeRegistry& types) {
  DescribeMapData(types);
  DescribeSettings(types);
  DescribeView(types);
}

}  // namespace gannet
