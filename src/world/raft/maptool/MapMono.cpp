/*
 * Ties a scene object to one map and tests positions against its nodes, its born point and its
 * boss range.
 */
#include "world/raft/maptool/MapMono.h"

namespace gannet::HC {
namespace {

constexpr float BORN_RADIUS = 2;

float GroundDistance(Vector3 a, Vector3 b) {
  return Distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

}  // namespace

void MapMono::Set(std::shared_ptr<Map> map) {
  // Require comes first, so a null map raises before anything changes.
  id = Require(map).id;
  // The node belongs to the old map, so it is kept only when the same map is set again.
  m_curNode = map == m_map ? m_curNode : nullptr;
  m_map = std::move(map);
}

Node* MapMono::Check(Vector3 wp) const {
  const std::vector<Node*>& nodes = Require(m_map).m_nodes;
  const auto found =
      std::ranges::find_if(nodes, [wp](const Node* node) { return node->Contains(wp); });
  return found != nodes.end() ? *found : nullptr;
}

bool MapMono::CheckBorn(Vector3 wp) const {
  return GroundDistance(wp, Require(m_map).bornPos) < BORN_RADIUS;
}

bool MapMono::CheckBossRange(Vector3 wp) const {
  const Map& map = Require(m_map);
  return GroundDistance(wp, map.bossPos) < map.bossAtkRange;
}

}  // namespace gannet::HC
