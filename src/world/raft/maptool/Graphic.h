#pragma once

#include <deque>
#include <vector>

#include "platform/base/Math.h"

namespace gannet::HC {

enum class ENodeType { Circle, Rect };

struct Edge;

// An area of a hangup-collect map.
struct Node {
  // A circle is measured in space. A rectangle lies in the X/Y plane with its corner at `m_pos`.
  bool Contains(Vector3 wp) const;

  bool m_select = false;  // the editor's mark, never saved
  int m_id = 0;
  Vector3 m_pos;
  ENodeType m_type = ENodeType::Circle;
  float m_p1 = 5;  // the radius, or the width
  float m_p2 = 5;  // the height
  float m_cd = 5;
  std::vector<Edge*> m_edges;
};

struct Edge {
  bool m_select = false;
  Node* m_n1 = nullptr;
  Node* m_n2 = nullptr;
};

// Nodes joined by edges. It owns every one that it has made for as long as it lives, also after a
// removal, since the neighbours go on listing the removed edges. Give it only nodes of its own.
class Graphic {
public:
  Graphic() = default;
  Graphic(const Graphic&) = delete;
  Graphic& operator=(const Graphic&) = delete;

  Node& AddNew(Vector3 wp);
  // Takes the node and its edges out of the graph's lists.
  void Remove(const Node& node);
  // Gives the edge between the two if there is one already.
  Edge& CreateEdge(Node& n1, Node& n2);

  int m_maxID = 0;
  std::vector<Node*> m_nodes;
  std::vector<Edge*> m_edges;

protected:
  Node& AppendNode(int id);
  Edge& AppendEdge(Node& n1, Node& n2);

private:
  std::deque<Node> mOwnedNodes;
  std::deque<Edge> mOwnedEdges;
};

}  // namespace gannet::HC
