#pragma once

#include "maps/hex/HexWorld.h"
#include "maps/overlay/OverlayShapes.h"
#include "platform/ui/graphics/Graphic.h"

namespace gannet {

class RawImage;
class Texture2D;
class UILineBase;

// A hex map in a UI element's own plane: its areas, their outlines and the fog over them. It draws
// nothing itself. Lua fills the lists and then asks for the cell table, the lines and the mask,
// none of which follows later changes. It owns the mask; line objects are the caller's.
class UIHexManager : public MaskableGraphic {
public:
  struct AreaData {
    int id = 0;
    int line = 0;   // the id of its outline
    int state = 0;  // 1 is clear of fog, and 2 has fog that dissolves
    SharedList<Vector2Int> hexList = NewList<Vector2Int>();
  };

  struct LineData {
    int id = 0;
    SharedList<Vector2Int> linePoints = NewList<Vector2Int>();
  };

  struct HexVertexData : OverlayShape {
    int q = 0;
    int r = 0;
  };

  struct LineVertexData : OverlayShape {};

  struct LinePointData {
    Vector3 position;
    Vector3 normal;
  };

  // The ids of the areas that cover one cell.
  struct HexData : Bindable {
    std::vector<int> areas;
  };

  static std::vector<int> trianglesIndex();
  static std::vector<Vector4> uvs();
  static std::vector<int> lint_trianglesIndex() { return {0, 1, 2, 0, 2, 3}; }
  static std::vector<Vector2> lint_uvs() { return {{0, 1}, {1, 1}, {1, 0}, {0, 0}}; }

  // `Init` makes `world` unless there is one, `Create` always, and `InitData` the cell table too.
  void Init();
  void Create();
  void InitData();

  // Null for a cell that no area covers, and for one outside the table, which is logged.
  std::shared_ptr<HexData> GetHexData(Vector2Int cell) const;

  // A little smaller than the cell.
  static HexVertexData CreateHex(const Hex::HexWorld& world, int q, int r);
  static HexVertexData CreateHex(const Hex::HexWorld& world, Vector2Int cell) {
    return CreateHex(world, cell.x, cell.y);
  }
  HexVertexData CreateHex(int q, int r) const { return CreateHex(Require(world), q, r); }
  HexVertexData CreateHex(Vector2Int cell) const { return CreateHex(cell.x, cell.y); }

  bool AddBorderPoint(int q, int r) { return AddUniqueCell(borderlinePoints, {q, r}); }
  bool RemoveBorderPoint(int q, int r) { return RemoveCell(borderlinePoints, {q, r}); }

  // `index` is a place in `areaData`, from 0.
  bool AddAreaPoint(int index, int q, int r);
  bool RemoveAreaPoint(int index, int q, int r);
  void SetAreaState(int id, int state);

  // Appends the first way over border cells that a depth-first search finds, the end first. When
  // there is none it empties the list.
  static bool FindLine(const Hex::HexWorld& world, Vector2Int start, Vector2Int end,
                       const CellList& border, CellList& line_points);

  // The normals point to the right of the way, and are of unit length at corners too.
  static std::vector<LinePointData> ToLinePointData(const Hex::HexWorld& world,
                                                    const CellList& line_points);

  // A quad over the middle of the segment; `length` is the fraction kept.
  static LineVertexData CreateLine(const LinePointData& start, const LinePointData& end,
                                   float offset, float width, float length);

  // The outline of the areas' union: their own outlines without the inner stretches, joined up.
  CellList CombineAreaLine(const std::vector<int>& areaIds) const;

  // A new child "line_show". The first gives null while there are no areas; `length` is not used.
  Ref<UILineBase> CreateAreaLine(int id, Color color, float offset, float width, float length);
  Ref<UILineBase> CreateAreaLine(const std::vector<int>& ids, Color color, float offset,
                                 float width, float length);

  // The mask has a pixel for each cell of the table. Each of these destroys the one before.
  void MakeMaskTexture();
  Ref<Texture2D> UpdateMask();
  void UpdateMaskMaterial();

  void SetMeshTexture(Texture* texture);
  void SetDissolveValue(float v);

  bool isPointy = true;
  bool isODD = false;
  bool isR = true;
  Vector2 size{1};
  CellList borderlinePoints;
  std::vector<LineData> linesData;
  std::vector<AreaData> areaData;
  std::shared_ptr<Hex::HexWorld> world;

  // The table holds the cells from minus this up to, but not including, this.
  Vector2Int safeBorder{25, 40};
  SharedList<std::shared_ptr<HexData>> hexDatas;
  Ref<RawImage> fogImage;

protected:
  void Awake() override;
  void OnDestroy() override;
  void OnPopulateMesh(VertexStream& mesh) override { mesh.Clear(); }

private:
  size_t TableSize() const;
  std::optional<size_t> TableIndex(Vector2Int cell, size_t tableSize) const;
  std::optional<size_t> TableIndexOrLog(Vector2Int cell, size_t tableSize) const;
  int64_t FlatIndex(Vector2Int cell) const;
  const LineData* FindOutline(int areaId) const;
  bool TouchesOutside(Vector2Int cell, const std::vector<int>& areaIds) const;
  CellList OuterStretch(const CellList& outline, const std::vector<int>& areaIds) const;
  Ref<UILineBase> ShowLine(const CellList& cells, Color color, float offset, float width);
  void PaintAreas(int state, Color32 color);

  std::vector<Color32> maskColors;
  Ref<Texture2D> maskTexture;
};

}  // namespace gannet
