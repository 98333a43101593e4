/*
 * Builds and edits a graph of map areas. The deques own the nodes and edges, while the public
 * lists and the edges hold plain pointers into them.
 */
#include "world/raft/maptool/Graphic.h"

#include <algorithm>

#include "platform/base/Geometry.h"

namespace gannet::HC {

bool Node::Contains(Vector3 wp) const {
  if (m_type == ENodeType::Circle) {
    // A point exactly on the rim is outside.
    return Distance(m_pos, wp) < m_p1;
  }
  return m_type == ENodeType::Rect && Rect{m_pos.x, m_pos.y, m_p1, m_p2}.Contains({wp.x, wp.y});
}

Node& Graphic::AddNew(Vector3 wp) {
  Node& node = AppendNode(WrapAdd(m_maxID, 1));
  node.m_pos = wp;
  return node;
}

void Graphic::Remove(const Node& node) {
  std::erase(m_nodes, &node);
  std::erase_if(m_edges,
                [&node](const Edge* edge) { return edge->m_n1 == &node || edge->m_n2 == &node; });
}

Edge& Graphic::CreateEdge(Node& n1, Node& n2) {
  const auto found = std::ranges::find_if(m_edges, [&](const Edge* edge) {
    // Ordering each pair makes direction irrelevant: an edge 3 to 7 is also found for 7 to 3.
    return std::minmax(edge->m_n1->m_id, edge->m_n2->m_id) == std::minmax(n1.m_id, n2.m_id);
  });
  return found != m_edges.end() ? **found : AppendEdge(n1, n2);
}

Node& Graphic::AppendNode(int id) {
  // A deque leaves its elements in place when it grows at the end, so earlier pointers stay valid.
  Node& node = mOwnedNodes.emplace_back();
  node.m_id = id;
  // Adding id 3 after 9 leaves the maximum at 9.
  m_maxID = std::max(m_maxID, id);
  m_nodes.push_back(&node);
  return node;
}

Edge& Graphic::AppendEdge(Node& n1, Node& n2) {
  Edge& edge = mOwnedEdges.emplace_back(Edge{.m_n1 = &n1, .m_n2 = &n2});
  n1.m_edges.push_back(&edge);
  n2.m_edges.push_back(&edge);
  m_edges.push_back(&edge);
  return edge;
}

}  // namespace gannet::HC
