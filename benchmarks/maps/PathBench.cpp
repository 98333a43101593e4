/*
 * Measures how the path searches scale on open ground. The hex search is timed against a Boost
 * breadth-first search over the same million cells, and the square search against itself on a
 * smaller grid. The goals lie off the grid, so no cell can end a search by being the goal.
 */
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/breadth_first_search.hpp>

#include "Bench.h"
#include "maps/model/MapInfo.h"
#include "maps/search/AStarObject.h"
#include "maps/view/Map.h"
#include "support/Runtime.h"

namespace gannet::bench {

GANNET_BENCH(hex_path, 1.5) {
  constexpr int SIDE = 1000;
  test::Runtime runtime;
  const auto info = std::make_shared<TMAP::MapInfo>();
  info->ResetSize(SIDE, SIDE);
  boost::adjacency_list<boost::vecS, boost::vecS> graph(SIDE * SIDE);
  for (int cell = 0; cell < SIDE * SIDE; ++cell) {
    info->SetTileType(cell / SIDE, cell % SIDE, TMAP::Road);
  }
  for (int cell = 0; cell < SIDE * SIDE; ++cell) {
    for (const int tile : info->Neighbor(cell / SIDE, cell % SIDE)) {
      // The map packs row and column into one number, while the graph counts cells row by row: row
      // 3, column 4 becomes vertex 3004.
      boost::add_edge(cell, tile / TMAP::MapInfo::K1e4 * SIDE + tile % TMAP::MapInfo::K1e4, graph);
    }
  }
  const Ref<TMAP::Map> map = Create<GameObject>()->AddComponent<TMAP::Map>();
  map->Set(info);
  return TimeRatio([&] { map->FindPath(0, 0, -5, -5, 0); },
                   [&] { boost::breadth_first_search(graph, 0, boost::no_named_parameters()); }, 9);
}

GANNET_BENCH(square_path, 2) {
  const auto timePerCell = [](int side) {
    AStarObject grid(side, side, 0);
    for (int cell = 0; cell < side * side; ++cell) {
      grid.Set(cell / side, cell % side, 0);
    }
    // Divided by the number of cells, a cost that grows in step with the grid gives a ratio near
    // 1.
    return BestTime([&] { grid.FindPath(0, 0, -5, -5); }) / (side * side);
  };
  return timePerCell(1000) / timePerCell(200);
}

}  // namespace gannet::bench
