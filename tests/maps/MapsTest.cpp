/*
 * Checks the two path searches against a plain model, the binary form of a map, the exports of a
 * battle map and the hex grid view. The searches must give the model's path cell by cell, so the
 * order of steps and the choice among equals count, not only the length. The exports are judged by
 * real readers: Lua runs the client text, and an `erl` process parses the server text.
 */
#include <gmock/gmock.h>

#include <list>
#include <set>

#include "maps/editor/ExportTools.h"
#include "maps/editor/HexTest.h"
#include "maps/editor/MapBaseData.h"
#include "maps/model/MapInfo.h"
#include "maps/model/Tools.h"
#include "maps/search/AStar.h"
#include "maps/search/HexAStar.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/script/LuaState.h"
#include "support/Process.h"

namespace gannet {
namespace {

using namespace TMAP;
using Cell = std::pair<int, int>;  // x, y

// The search at its plainest: one sorted list, with the newest entry first among equals.
std::vector<Cell> ModelPath(const Grid<int>& grid, Cell start, Cell end,
                            const std::function<std::vector<Cell>(Cell)>& steps,
                            const std::function<int(Cell)>& estimate) {
  // One entry stands for one cell, the front of its path. The whole path is carried along, so no
  // parent links are needed.
  struct Open {
    std::vector<Cell> path;  // from its last cell back
    // Zero for the start, otherwise the number of steps walked plus the estimate for the cell.
    int f;
  };
  std::list<Open> open{{{start}, 0}};
  std::set<Cell> closed;
  // Stops when the goal comes to the front, not when it is first seen, since a better entry may
  // still replace it. A start equal to the goal ends at once with a path of one cell, even on a
  // blocked cell.
  for (; !open.empty() && open.front().path.front() != end;) {
    const Open from = open.front();
    open.pop_front();
    closed.insert(from.path.front());
    for (const auto& [dx, dy] : steps(from.path.front())) {
      const Cell cell{from.path.front().first + dx, from.path.front().second + dy};
      // The old path's length counts its start, so it equals the steps to the new cell: from the
      // start alone it is 1.
      Open next{from.path, static_cast<int>(from.path.size()) + estimate(cell)};
      next.path.insert(next.path.begin(), cell);
      const auto known =
          std::ranges::find_if(open, [&](auto& one) { return one.path.front() == cell; });
      // A cell outside the grid reads as 1 and so counts as blocked. An equal f keeps the known
      // entry, so only a strictly better way replaces it.
      if (closed.contains(cell) || grid.GetOr(cell.second, cell.first, 1) != 0 ||
          (known != open.end() && known->f <= next.f)) {
        continue;
      }
      // Keeps at most one entry for a cell. This may erase what `known` points at, so `known` must
      // not be used from here on.
      open.remove_if([&](auto& one) { return one.path.front() == cell; });
      open.insert(std::ranges::find_if(open, [&](auto& one) { return one.f >= next.f; }), next);
    }
  }
  return open.empty() ? std::vector<Cell>() : open.front().path;
}

// Follows the parents from the goal back to the start, the same order as the model's path. A null
// node gives an empty path, which is also the model's answer when there is no way.
std::vector<Cell> Chain(const ANode* node) {
  std::vector<Cell> path;
  for (; node != nullptr; node = node->parent) {
    path.emplace_back(node->x, node->y);
  }
  return path;
}

TEST(PathSearch, GivesTheVeryPathOfThePlainModelOnRandomGrids) {
  constexpr int SIDE = 12;
  // The order within these lists matters: it decides which of several equal cells is opened first,
  // and so which path comes out.
  const std::vector<Cell> shifted = {{0, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {1, -1}};
  const std::vector<Cell> unshifted = {{-1, 1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}};
  const std::vector<Cell> square = {{1, 0}, {0, 1},  {-1, 0}, {0, -1},
                                    {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  Random::Seed(5);
  for (int round = 0; round < 300; ++round) {
    Grid<int> grid(SIDE, SIDE);
    std::ranges::generate(grid.Cells(), [] { return Random::Range(0, 10) < 3; });
    // Either end may fall on a blocked cell. A blocked goal is out of reach unless it is the
    // start, while a blocked start does no harm, as only cells stepped onto are tested.
    const Cell a{Random::Range(0, SIDE), Random::Range(0, SIDE)};
    const Cell b{Random::Range(0, SIDE), Random::Range(0, SIDE)};
    // For the hex search it tells whether the even or the odd rows are the shifted ones, for the
    // square search whether diagonal steps are allowed.
    const bool flag = round % 2 == 0;

    // With the same estimate for each cell, steps alone set the order of the hex search.
    ASSERT_EQ(
        Chain(HexAStar::Instance().Execute(grid, a.first, a.second, b.first, b.second, 0, flag)),
        ModelPath(
            grid, a, b, [&](Cell at) { return (at.second % 2 == 0) == flag ? shifted : unshifted; },
            [](Cell) { return 1; }));
    ASSERT_EQ(
        Chain(Tile::AStar::Instance().Execute(grid, a.first, a.second, b.first, b.second, 0, flag)),
        ModelPath(
            grid, a, b,
            [&](Cell) { return std::vector(square.begin(), square.begin() + (flag ? 8 : 4)); },
            [&](Cell at) {
              // A diagonal step counts 2 here but costs 1, so with eight directions the path need
              // not be the shortest. The test asks for the same path, not for the best.
              return std::abs(at.first - b.first) + std::abs(at.second - b.second);
            }));
  }
}

TEST(MapFile, RoundTripsAndLoadsOnlyWhenCutBeforeASection) {
  MapInfo map;
  map.res = "sea";
  map.offset = {0.53f, -0.255f, 2.5f};
  map.ResetSize(2, 2);
  map.SetArea(0, 0, 12);
  map.SetArea(1, 1, 21);
  map.SetType(0, 0, 3, 2, 1);
  EXPECT_EQ(MapInfo::GetOccupy(map.SetType(0, 0, 4, 5, 2)), 3);
  map.UpdateOcuupyMask(0, 0, {{0, 0}, {1, 0}});
  map.AddPath(0, 0, 1, 1, {7, 8});
  map.AddBridge({12, 21}, 1, 0);
  std::string bytes;
  map.ToBin(bytes);

  MapInfo read;
  ByteReader whole(bytes);
  read.InitFromBin(whole);
  // Offsets come back in hundredths, cut toward zero: -0.255 gives -0.25, and 0.53f, which lies
  // just below 0.53, gives 0.52.
  EXPECT_EQ(read.offset, Vector3(0.52f, -0.25f, 2.5f));
  EXPECT_EQ(read.mask.Cells(), MapInfo(map).mask.Cells());
  EXPECT_EQ(read.MainLand(0, 1), map.TileID(0, 0));
  // The path was added from (0,0) to (1,1). Asked for the other way round, it gives the same
  // points in the same order.
  EXPECT_THAT(Require(read.GetPath(1, 1, 0, 0)), testing::ElementsAre(7, 8));

  int loaded = 0;
  // Tries each proper prefix of the bytes, from empty to one byte short. Exactly five may load;
  // the rest must throw an Exception, as another kind would escape and fail the test.
  for (size_t size = 0; size < bytes.size(); ++size) {
    ByteReader cut(std::string_view(bytes).substr(0, size));
    try {
      MapInfo().InitFromBin(cut);
      ++loaded;
    } catch (const Exception&) {
    }
  }
  EXPECT_EQ(loaded, 5);

  // One more than 32767, the largest signed 16-bit number.
  map.name.assign(32768, 'n');
  EXPECT_THROW(map.ToBin(bytes), Exception);
}

TEST(BattleMapExport, LuaAndErlangReadTheTexts) {
  MapBaseData map;
  map.col = 2;
  // Both kinds of quotes, a backslash and a line break must survive the trip through Lua source
  // unchanged.
  map.mapSceneResData.resName = "it's \\ \"odd\"\n";
  map.mapHexDatas.emplace(1, 2);
  for (int col = 0; col < 2; ++col) {
    (map.mapHexDatas->At(0, col) = std::make_shared<HexData>())->col = col;
  }
  HexData& rock = *map.mapHexDatas->At(0, 1);
  rock.canMove = false;
  rock.terrainType = 2;
  rock.sceneEvent = std::make_shared<TransferSceneEvent>(1, 0);
  std::string client;
  std::string server;
  map.ExportClient(client, 1);
  map.ExporServer(server);

  EXPECT_THAT(client, testing::HasSubstr("\n        position =  { 0,11,-12 } ,\n"));
  // The client text is put after `local m =`, so it has to be a single Lua expression.
  const std::string summary = "local m = " + client +
                              " return table.concat({m.xOff, m.terrainTy[1][3], #m.isObstacle, "
                              "m.sceneItem[1]._t, m.sceneData.res}, '|')";
  EXPECT_EQ(LuaState().DoString(summary, "client").ToString(),
            "-1.85|2|1|TransferSceneEvent|" + map.mapSceneResData.resName);

  // The server text is set inside an Erlang string literal, so it must hold no double quote. A
  // text that does not parse fails the match and never reaches the write. The cell that cannot be
  // walked on is listed too.
  const test::ProcessResult parsed =
      test::RunProcess({"erl", "-noshell", "-eval",
                        "{ok, Tokens, _} = erl_scan:string(\"" + server +
                            "\"), {ok, #{id := 1, pos_list := Cells}} = "
                            "erl_parse:parse_term(Tokens), io:write(Cells), halt()."});
  EXPECT_EQ(parsed.output, "[{0,0},{1,0}]");
}

TEST(BattleMapExport, AListWithAGapIsALuaList) {
  // The empty second value must keep its place, or the table and the text would move up. Then 7 +
  // 3 is joined with "x" to give "10x".
  const std::vector<ExportValue> list = {7, {}, Table{{2, 3}}, std::string("x")};
  const std::string entry = ExportTools::FormatObjectToClient(1, "cells", list, true);
  EXPECT_EQ(LuaState()
                .DoString("local t = {" + entry +
                              "} return t.cells[1] + "
                              "t.cells[3][2] .. (t.cells[2] == nil and t.cells[4] or '')",
                          "entry")
                .ToString(),
            "10x");
}

TEST(BattleMapView, BuildsPicksAndReplacesItsGrid) {
  const Ref<HexTest> view = HexTest::LoadHexTest(5, 3, 5, 1, 2, 0.2f);
  ASSERT_EQ(view->games.size(), 15u);
  // Cells are numbered row by row: with 5 columns, row 1 and column 1 give 1 * 5 + 1 = 6.
  EXPECT_EQ(view->games[6]->GetName(), "6|(1,1)");
  // A hexagon of size 5 is 8.66 wide, and odd rows are shifted by half of that: x = 1 + 1.5 * 8.66
  // = 13.99, and z = 2 + 1.5 * 5 = 9.5.
  EXPECT_LT(Distance(view->GetPosByColRow(1, 1), Vector3(13.990381f, 0.2f, 9.5f)), 1e-4f);
  // A column or row outside the grid is moved to the nearest edge, here to column 4 and row 0.
  EXPECT_EQ(view->GetPosByColRow(10, -3), view->GetPosByColRow(4, 0));
  for (const auto& [index, cell] : view->hexList) {
    EXPECT_EQ(view->GetPosInHexVector2Int(cell->m_Pos.x + 5 * XHexCell::COS30, cell->m_Pos.z + 5),
              Vector2Int(cell->m_Col, cell->m_Row));
  }
  EXPECT_EQ(view->OldGetPosInHexVector2Int(13, 16), Vector2Int(1, 1));
  view->SetPosMatState(14, MatEnum::Select);
  // The 15 cells end at index 14, so this is the first index out of range.
  EXPECT_THROW(view->SetPosMatState(15, MatEnum::Select), Exception);
  EXPECT_THROW(view->LoadHexMesh(1, 1, 5), Exception);

  const Ref<GameObject> oldCell = view->games[0];
  // Loading another view destroys the cells of the one before. The reference held above then tests
  // as false, though it was never reset.
  const Ref<HexTest> next = HexTest::LoadHexTest(1, 1, 5, 0, 0, 0);
  EXPECT_FALSE(oldCell);
  next->ClearHexList();
  EXPECT_EQ(next->GetTransform().GetChildCount(), 0);
  DestroyImmediate(next->rootOb);
}

}  // namespace
}  // namespace gannet
