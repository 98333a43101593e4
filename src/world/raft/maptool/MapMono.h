#pragma once

#include "platform/scene/Behaviour.h"
#include "world/raft/maptool/Map.h"

namespace gannet::HC {

// Stands for one map in the editor's scene, and tells what lies at a world position. Every
// operation raises before `Set`.
class MapMono final : public Behaviour {
public:
  void Set(std::shared_ptr<Map> map);

  // The first node that contains the position, or null.
  Node* Check(Vector3 wp) const;
  // These two ignore the height.
  bool CheckBorn(Vector3 wp) const;
  bool CheckBossRange(Vector3 wp) const;

  Edge& CreateEdge(Node& n1, Node& n2) { return Require(m_map).CreateEdge(n1, n2); }
  void Remove(const Node& node) { Require(m_map).Remove(node); }

  int id = 0;
  std::shared_ptr<Map> m_map;
  // The editor's own. The node is one of `m_map`.
  Node* m_curNode = nullptr;
  Vector3 m_targetPos;
};

}  // namespace gannet::HC
