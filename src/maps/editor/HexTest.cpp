/*
 * Builds the editor's hex objects, recolours them and turns scene points into cells. `LoadHexTest`
 * fills `games` and `hexList` from the shared `HexMapManager`, while `LoadHex` sets the static
 * `hexWorld` and hangs plain hexagons under the root. Recolouring and `GetPosByColRow` look cells
 * up in `games`, so they need the first path; `HexDistance` needs the second. A view that already
 * holds a grid must go through `ClearHexList` before `LoadHexMesh` runs on it again.
 */
#include "maps/editor/HexTest.h"

#include "maps/hex/HexMesh.h"
#include "maps/hex/Hexagons.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace gannet {
namespace {

constexpr float COS30 = XHexCell::COS30;
constexpr float CELL_HEIGHT = 0.1f;

// The two rows or columns that a position, counted in half cells, may belong to.
std::array<int, 2> Guesses(float halves) {
  // For an even row, column 3 lies 6 half cells along, which gives 2.5 and so the guesses 3 and 2.
  // In an odd row it lies at 7, and both guesses are 3. Below 1 both are 0.
  const float index = halves < 1 ? 0 : (halves - 1) / 2;
  return {CeilToInt(index), FloorToInt(index)};
}

}  // namespace

Ref<HexTest> HexTest::ReplaceRoot() {
  DestroyImmediate(GameObject::Find("HexTest"));
  const auto root = Create<GameObject>("HexTest");
  const Ref<HexTest> view = root->AddComponent<HexTest>();
  view->rootOb = root;
  return view;
}

Ref<HexTest> HexTest::LoadHexTest(int x, int y, float size, float x_off, float y_off,
                                  float height) {
  const Ref<HexTest> view = ReplaceRoot();
  view->LoadHexMesh(x, y, size);
  // This has to follow `LoadHexMesh`, which puts the root back at the origin. `y_off` moves the
  // grid along z.
  view->GetTransform().SetPosition({x_off, height, y_off});
  view->x_off = x_off;
  view->y_off = y_off;
  return view;
}

Ref<HexTest> HexTest::LoadHex(int x, int y, float size, float x_off, float y_off) {
  // `CoordsToPosition` in the loop reads this, so it is set first. The offset is part of its
  // origin, which is why the root itself is not moved.
  hexWorld =
      std::make_shared<Hex::HexWorld>(true, true, true, Vector2(size), Vector2(x_off, y_off));
  const Ref<HexTest> view = ReplaceRoot();
  for (int i = 0; i < x; ++i) {
    for (int j = 0; j < y; ++j) {
      const Vector3 p = CoordsToPosition(i, j);
      HexMesh::CreateHexMesh(p.x, 0, p.z, size, fmt::format("{},{}", i, j), "hexnormal")
          ->GetTransform()
          .SetParent(&view->GetTransform());
    }
  }
  return view;
}

void HexTest::LoadHexMesh(int x, int y, float hexSize) {
  size = hexSize;
  COL = x;
  ROW = y;
  GetTransform().SetPosition({});
  const std::shared_ptr<HexMapManager> grid = HexMapManager::Instance();
  grid->CreatXHexCell(ROW, COL, size, HEX_STYLE::HORIZONTAL, HEX_LAYOUT::ODD);
  for (const std::shared_ptr<XHexCell>& cell : grid->m_CellList) {
    // An index left over from an earlier grid raises here, before the cell gets an object, but
    // `size`, `COL`, `ROW` and the shared grid have changed by then.
    if (!hexList.try_emplace(cell->index, cell).second) {
      throw ArgumentException("the grid has a cell {} already", cell->index);
    }
    const Ref<Mesh> mesh = Create<Mesh>();
    DrawHexagon(*cell, size, *mesh);
    cell->go = games.emplace_back(CreateCellObject(*cell, GetTransform(), *mesh));
    cell->go->GetComponent<MeshRenderer>()->SetSharedMaterial(normalMat);
  }
}

void HexTest::DrawHexagon(const XHexCell& /*cell*/, float size, Mesh& mesh) {
  BuildLooseHexagon(size, CELL_HEIGHT, mesh);
}

void HexTest::ClearHexList() {
  selectGo = nullptr;
  hexList.clear();
  // `games` is already empty when the first object is destroyed, so nothing can reach a dying cell
  // through it.
  for (const Ref<GameObject>& cell : std::exchange(games, {})) {
    DestroyImmediate(cell);
  }
}

void HexTest::ClearModle() {
  DestroyImmediate(std::exchange(resgo, nullptr));
}

void HexTest::RemoveSceneItem(int index) {
  if (const auto item = sceneItemDic.extract(index)) {
    DestroyImmediate(item.mapped());
  }
}

void HexTest::SetPosMatState(int id, MatEnum state) {
  // The order must follow `MatEnum`, because the state is the index: `Select` is 1 and picks
  // `selectMat`. A negative id is ignored.
  Material* const looks[] = {normalMat, selectMat, notFormationMat, dstPosMat};
  if (const int look = static_cast<int>(state); id >= 0 && InRange(looks, look)) {
    At(games, id)->GetComponent<MeshRenderer>()->SetSharedMaterial(looks[look]);
  }
}

Vector3 HexTest::GetPosByColRow(int x, int y) const {
  const auto held = [](int n, int64_t count) {
    return std::max<int64_t>(std::min<int64_t>(n, count - 1), 0);
  };
  // Cells lie row by row. In a 5 by 5 grid, (7, -2) is held to (4, 0) and reads entry 4. The sum
  // is worked out in 64 bits, so a large grid cannot overflow it.
  const Ref<GameObject>& cell = At(games, held(x, COL) + held(y, ROW) * COL);
  return cell ? cell->GetTransform().GetPosition() : Vector3();
}

Vector2Int HexTest::GetPosInHexVector2Int(float x, float z) const {
  // Takes off the centre of cell (0, 0), then undoes the pointed-top layout. With size 1, the
  // point (0.866, 4) gives q = -1 and r = 2; half the row is added back to the column, so the
  // result is (0, 2).
  const float q = ((x - size * COS30) * 1.7320508f / 3 - (z - size) / 3) / size;
  const float r = (z - size) * 2 / 3 / size;
  const Vector3 exact(q, r, -q - r);
  Vector3 whole = glm::floor(exact + 0.5f);
  const Vector3 error = glm::abs(whole - exact);
  // Rounding each part alone can break the rule that the three add up to 0, so the one that moved
  // most is recomputed. When that is z nothing is done, as z is not read again.
  if (error.x > error.y && error.x > error.z) {
    whole.x = -whole.y - whole.z;
  } else if (error.y > error.z) {
    whole.y = -whole.x - whole.z;
  }
  const int row = Truncate(whole.y);
  return {WrapAdd(Truncate(whole.x), std::max(row, 0) / 2), row};
}

Vector2Int HexTest::OldGetPosInHexVector2Int(float x, float z) const {
  Vector2Int nearest;
  float shortest = INFINITY;
  for (const int row : Guesses((z - size) / (COS30 * size * COS30))) {
    for (const int column : Guesses((x - size * COS30) / (size * COS30))) {
      const auto cell =
          HexMapManager::Instance()->GetHexCellByIndex(WrapAdd(column, WrapMultiply(row, COL)));
      // A guess without a cell counts as infinitely far, so it can't win. On a tie the earlier
      // guess stays.
      const float distance = cell ? Distance(cell->m_Pos, Vector3(x, 0, z)) : INFINITY;
      if (distance < shortest) {
        shortest = distance;
        nearest = {cell->m_Col, cell->m_Row};
      }
    }
  }
  return nearest;
}

int HexTest::HexDistance(Vector3 pos1, Vector3 pos2) {
  const auto cubeAt = [](Vector3 position) {
    const Vector2Int cell = PositionToCoords(position);
    const Hex::Cube cube = hexWorld->CoordsToCube(cell.x, cell.y);
    return glm::dvec3(cube.q, cube.r, cube.s);
  };
  const glm::dvec3 apart = glm::abs(cubeAt(pos1) - cubeAt(pos2));
  // A step to a neighbour changes two cube coordinates by 1, hence the half: from (0, 0, 0) to (2,
  // -1, -1) the sum is 4 and the distance 2.
  return Truncate((apart.x + apart.y + apart.z) / 2);
}

}  // namespace gannet
