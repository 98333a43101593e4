#pragma once

#include <map>

#include "maps/hex/HexWorld.h"
#include "maps/hex/XHexCell.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class Material;
class Mesh;
struct SceneIcon;

enum class MatEnum { Noraml, Select, NoFormation, DstPos };

// The battle-map editor's view of a grid: an object for each cell, picking and recolouring. It owns
// the cell objects, the scene model and the scene items. Here x counts columns and y rows.
class HexTest : public Behaviour {
public:
  using SelectHexChange = Callback<void(const XHexCell&)>;

  // Both replace the scene object "HexTest". The second builds plain hexagons through `hexWorld`,
  // and keeps no list of them.
  static Ref<HexTest> LoadHexTest(int x, int y, float size, float x_off, float y_off, float height);
  static Ref<HexTest> LoadHex(int x, int y, float size, float x_off, float y_off);

  // Raises when the last grid was not cleared.
  void LoadHexMesh(int x, int y, float hexSize);
  static void DrawHexagon(const XHexCell& cell, float size, Mesh& mesh);

  void ClearHexList();
  void ClearModle();
  void RemoveSceneItem(int index);

  // The editor's windows load and place these themselves.
  void LoadModle(std::string_view /*res*/) {}
  void AddSceneItem(int /*index*/, const SceneIcon& /*icon*/) {}
  void SetSceneItems(const std::map<int, SceneIcon>& /*items*/) {}

  void SetPosOff(float x, float z) { GetTransform().Translate({x, 0, z}, Space::World); }
  void SetPosMatState(int id, MatEnum state);

  // Of the nearest cell that the grid has.
  Vector3 GetPosByColRow(int x, int y) const;

  // The (column, row) under a point that is measured from the grid's lowest corner. The old form
  // takes the nearest of four guesses, or (0, 0).
  Vector2Int GetPosInHexVector2Int(float x, float z) const;
  Vector2Int OldGetPosInHexVector2Int(float x, float z) const;

  // These raise before `LoadHex`.
  static Vector2Int PositionToCoords(Vector3 pos) {
    return Require(hexWorld).PositionToCoords(pos);
  }
  static Vector3 CoordsToPosition(int x, int y) { return Require(hexWorld).CoordsToPosition(x, y); }
  static int HexDistance(Vector3 pos1, Vector3 pos2);

  static inline std::shared_ptr<Hex::HexWorld> hexWorld;

  std::vector<Ref<GameObject>> games;
  float size = 5;
  int COL = 5;
  int ROW = 5;
  Ref<GameObject> selectGo;
  Ref<Material> normalMat;
  Ref<Material> selectMat;
  Ref<Material> notFormationMat;
  Ref<Material> dstPosMat;
  std::map<int, std::shared_ptr<XHexCell>> hexList;
  SelectHexChange selectHexChange;
  Ref<GameObject> resgo;
  std::map<int, Ref<GameObject>> sceneItemDic;
  float x_off = 0;
  float y_off = 0;
  Ref<GameObject> rootOb;
  Vector3 startV3;
  Vector3 endV3;
  Ref<Transform> tf;

private:
  static Ref<HexTest> ReplaceRoot();
};

}  // namespace gannet
