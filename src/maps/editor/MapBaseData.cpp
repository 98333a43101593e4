/*
 * Moves a battle map between its working grid, its stored list and the two export texts. The grid
 * `mapHexDatas` is the source for saving and exporting, and `Hexes` gives its filled cells to the
 * other methods. `ExportClient` first gathers the hexes into lists by kind and then writes them.
 * `ExporServer` reads one of those lists and does not refill it, so the client text has to be made
 * first after a change to the grid.
 */
#include "maps/editor/MapBaseData.h"

namespace gannet {
namespace {

// The block `title = {...}` of something with a place in the scene, after one entry of its own.
void ExportPose(std::string& text, int depth, const std::string& title, std::string_view name,
                const ExportValue& value, Vector3 position, Vector3 rotation) {
  ExportTools::AppendLine(text, depth, title + " = {");
  ExportTools::AppendEntry(text, depth + 1, name, value);
  ExportTools::AppendEntry(text, depth + 1, "position", position);
  ExportTools::AppendEntry(text, depth + 1, "rotation", rotation, true);
  ExportTools::AppendLine(text, depth, "},");
}

void ExportTables(std::string& text, int depth, const std::string& title,
                  const std::vector<Table>& tables) {
  ExportTools::AppendLine(text, 1, title + " = {");
  for (const Table& table : tables) {
    // The rows have no name, and the last one keeps its comma too, which Lua allows in a table.
    ExportTools::AppendEntry(text, depth + 1, "", table);
  }
  ExportTools::AppendLine(text, depth, "},");
}

}  // namespace

void BattleCameraData::ExportClient(int depth, std::string& text) const {
  ExportPose(text, depth, "formationCameraData", "fov", formationFov, formationCameraPos,
             formationCameraRot);
  ExportPose(text, depth, "fightCameraData", "fov", fightFov, fightCameraPos, fightCameraRot);
}

void MapSceneResData::ExportClient(int depth, std::string& text) const {
  ExportPose(text, depth, "sceneData", "res", resName, postion, rotation);
}

void MapSceneResData::Clear() {
  DestroyImmediate(std::exchange(resGo, nullptr));
}

std::vector<std::shared_ptr<HexData>> MapBaseData::Hexes() const {
  std::vector<std::shared_ptr<HexData>> hexes = Require(mapHexDatas).Cells();
  // Empty cells are dropped from this copy only, so callers can use each record without a test and
  // the grid keeps its shape.
  std::erase(hexes, nullptr);
  return hexes;
}

void MapBaseData::SerializableHexData() {
  hexDataList = Hexes();
}

void MapBaseData::Deserialization() {
  // `row` and `col` must be set before this, as they size the new grid. Each record goes where its
  // own row and column say, whatever its place in the list; of two records for one cell, the later
  // stays.
  mapHexDatas = HexGrid(row, col);
  for (const std::shared_ptr<HexData>& hex : hexDataList) {
    mapHexDatas->At(Require(hex).row, hex->col) = hex;
  }
}

void MapBaseData::Clear() {
  mapHexPreDatas.reset();
  // `Hexes` requires a grid, so a map that was never unpacked skips this step. The records stay in
  // the grid and lose only their scene objects.
  if (mapHexDatas) {
    for (const std::shared_ptr<HexData>& hex : Hexes()) {
      hex->Clear();
    }
  }
  mapSceneResData.Clear();
}

void MapBaseData::ExportClient(std::string& text, int depth) {
  ExportTools::AppendLine(text, 0, "{");
  ExportTools::AppendEntry(text, depth, "mapId", mapId);
  ExportTools::AppendEntry(text, depth, "col", col);
  ExportTools::AppendEntry(text, depth, "row", row);
  ExportTools::AppendEntry(text, depth, "size", size);
  ExportTools::AppendEntry(text, depth, "xOff", xOff);
  ExportTools::AppendEntry(text, depth, "yOff", yOff);
  ExportTools::AppendEntry(text, depth, "height", height);
  cameraData.ExportClient(depth, text);
  // The three tables and the events below are written from these lists, so they are refilled
  // before any of them is read.
  CollectLists();
  mapSceneResData.ExportClient(depth, text);
  ExportTables(text, depth, "canFormation", canFormations);
  ExportTables(text, depth, "isObstacle", obstacles);
  ExportTables(text, depth, "terrainTy", terrainTys);
  ExportTools::AppendLine(text, 1, "sceneItem = {");
  for (const std::shared_ptr<BaseSceneEvent>& event : sceneItemEvents) {
    // An event class without its own `ExportClient`, such as `AddBuffSceneEvent`, adds nothing
    // here.
    event->ExportClient(depth, text);
  }
  ExportTools::AppendLine(text, depth, "}");
  ExportTools::AppendLine(text, 0, "}");
}

// The lists are emptied first, or a second export would repeat each hex. One hex can enter
// several: column 2, row 0 with terrain 3, formation allowed and movement barred gives {2,0,3},
// {2,0} and {2,0}. Terrain 0 is left out.
void MapBaseData::CollectLists() {
  canFormations.clear();
  terrainTys.clear();
  obstacles.clear();
  sceneItemEvents.clear();
  for (const std::shared_ptr<HexData>& hex : Hexes()) {
    if (hex->terrainType != 0) {
      terrainTys.push_back({{hex->col, hex->row, hex->terrainType}});
    }
    if (hex->canFormation) {
      canFormations.push_back({{hex->col, hex->row}});
    }
    if (!hex->canMove) {
      obstacles.push_back({{hex->col, hex->row}});
    }
    if (hex->sceneEvent) {
      sceneItemEvents.push_back(hex->sceneEvent);
    }
  }
}

void MapBaseData::ExporServer(std::string& text) const {
  text += "#{" + ExportTools::FormatObjectToServer(0, "id", mapId, false) + "pos_list=>[";
  for (const Table& position : canFormations) {
    // The last entry is found by address, not by value, so an equal pair earlier in the list keeps
    // its comma. With no formation hexes the text ends in "pos_list=>[]}.".
    text += ExportTools::FormatObjectToServer(0, "", position, &position == &canFormations.back());
  }
  text += "]}.";
}

}  // namespace gannet
