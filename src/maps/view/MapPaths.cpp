// A Map's path search and its rule of who may pass where.
#include "maps/model/MapInfo.h"
#include "maps/search/HexAStar.h"
#include "maps/view/Map.h"

namespace gannet::TMAP {

Map::TileIds Map::FindPath(int sr, int sc, int er, int ec, int64_t occupy) const {
  if (!m_info) {
    return std::nullopt;
  }
  const auto reachable = [this](int sx, int sy, int x, int y, int64_t searcher) {
    return Reachable(sx, sy, x, y, searcher);
  };
  const ANode* node =
      HexAStar::Instance().FindPath(nullptr, sc, sr, ec, er, reachable, m_info->odd, occupy);
  if (node == nullptr) {
    return std::nullopt;
  }
  std::vector<int> path;
  for (; node != nullptr; node = node->parent) {
    path.push_back(m_info->TileID(HexAStar::point_y(node->point), HexAStar::point_x(node->point)));
  }
  return path;
}

bool Map::Reachable(int sx, int sy, int x, int y, int64_t param) const {
  if (!m_info->Valid(y, x) || !m_info->Valid(sy, sx)) {
    return false;
  }
  if (IsOpenTo(y, x, param)) {
    return true;
  }
  // Any other cell can be entered only as the destination, or as part of its land or of the land
  // being left.
  const HexAStar& search = HexAStar::Instance();
  const int land = m_info->MainLand(y, x);
  return (x == search.distx && y == search.disty) || land == m_info->TileID(sy, sx) ||
         land == m_info->TileID(search.disty, search.distx);
}

bool Map::IsOpenTo(int r, int c, int64_t searcher) const {
  const int type = MapInfo::GetTileType(m_info->GetMask(r, c));
  if (type != Road && type != Fort) {
    return false;
  }
  if (searcher == 0) {
    return true;
  }
  const int tid = m_info->TileID(r, c);
  return IsHeldBy(tid, searcher) ||
         (type == Fort ? IsHeldBy(m_info->MainLand(tid), searcher) : !m_tileOccupy.contains(tid));
}

bool Map::IsHeldBy(int tid, int64_t occupant) const {
  const int64_t* holder = Find(m_tileOccupy, tid);
  return holder != nullptr && *holder == occupant;
}

}  // namespace gannet::TMAP
