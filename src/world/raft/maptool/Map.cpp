/*
 * Turns a map into its entry in the Lua data file and back. Reading takes the plain fields first,
 * then the nodes, then the edges, since an edge names its two nodes by id. Writing builds text
 * with the same keys, so a key changed on one side must change on the other.
 */
#include "world/raft/maptool/Map.h"

#include <map>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "world/raft/maptool/Tools.h"

namespace gannet::HC {
namespace {

constexpr size_t EDGES_IN_A_LINE = 5;

std::string Number(float value) {
  if (!std::isfinite(value)) {
    throw ArgumentException("a map cannot be saved with the number {}", value);
  }
  return FormatGeneral(value);
}

std::string Numbers(Vector3 value) {
  return fmt::format("{},{},{}", Number(value.x), Number(value.y), Number(value.z));
}

std::string NodesToLua(const std::vector<Node*>& nodes) {
  std::string text = "\t\tnodes = {\n";
  for (const Node* node : nodes) {
    // Doubled braces are fmt's way to write a literal brace, here those of the Lua tables.
    text += fmt::format(
        "\t\t\t{{id = {},cd = {}, type = {}, param1 = {}, param2= {}, pos = {{ {} }}}},\n",
        node->m_id, Number(node->m_cd), static_cast<int>(node->m_type), Number(node->m_p1),
        Number(node->m_p2), Numbers(node->m_pos));
  }
  return text + "\t\t},\n";
}

std::string EdgesToLua(const std::vector<Edge*>& edges) {
  std::string text = "\t\tedges = {\n";
  for (size_t i = 0; i < edges.size(); ++i) {
    text += fmt::format("\t\t\t{{ {}, {} }},", edges[i]->m_n1->m_id, edges[i]->m_n2->m_id);
    // The break comes after indexes 0, 5, 10 and so on, so the first edge has a line to itself.
    // Lua ignores the layout.
    text += i % EDGES_IN_A_LINE == 0 ? "\n" : "";
  }
  return text + "\n\t\t},\n";
}

}  // namespace

// Nodes and edges that are already there are not cleared, so call it on a new map, as MapEx does.
void Map::InitFromLuaTable(const LuaTable& table) {
  id = Tools::ReadInt(table, "id");
  name = Tools::ReadStr(table, "name");
  Tools::ReadV3(table, "born", bornPos);
  if (!Tools::ReadV3(table, "dir", bornDir)) {
    bornDir = FORWARD;
  }
  bossPos = Tools::ReadV3(table, "boss_pos");
  // An absent range reads as 0, which replaces the default of 10.
  bossAtkRange = Tools::ReadFloat(table, "boss_atk_range");

  std::map<int, Node*> nodeById;
  for (const LuaTable& entry : Tools::TablesIn(Tools::ReadTable(table, "nodes"))) {
    Node& node = ReadNode(entry);
    nodeById[node.m_id] = &node;
  }
  for (const LuaTable& entry : Tools::TablesIn(Tools::ReadTable(table, "edges"))) {
    // An unknown id gives a null entry here, and its edge is left out: with nodes 1 and 2, the
    // edge {1, 9} is dropped.
    Node* first = nodeById[Tools::ReadInt(entry, 1)];
    Node* second = nodeById[Tools::ReadInt(entry, 2)];
    if (first != nullptr && second != nullptr) {
      AppendEdge(*first, *second);
    }
  }
}

std::string Map::ToLua() const {
  // The id is written twice: as the entry's key, and inside the entry, where InitFromLuaTable
  // looks for it.
  return fmt::format("\t[{}] = {{\n", id) + fmt::format("\t\tid = {},    -- id\n", id) +
         fmt::format("\t\tname = {},    -- name\n", QuoteForLua(name)) +
         fmt::format("\t\tborn = {{{}}},    -- born position\n", Numbers(bornPos)) +
         fmt::format("\t\tdir = {{{}}},    -- born dir\n", Numbers(bornDir)) +
         fmt::format("\t\tboss_pos = {{{}}},    -- tboss_pos\n", Numbers(bossPos)) +
         fmt::format("\t\tboss_atk_range = {},    -- tboss_atk_range\n", Number(bossAtkRange)) +
         NodesToLua(m_nodes) + EdgesToLua(m_edges) + "\t},\n";
}

Node& Map::ReadNode(const LuaTable& table) {
  Node& node = AppendNode(Tools::ReadInt(table, "id"));
  node.m_type = static_cast<ENodeType>(Tools::ReadInt(table, "type"));
  node.m_p1 = Tools::ReadFloat(table, "param1");
  node.m_p2 = Tools::ReadFloat(table, "param2");
  node.m_cd = Tools::ReadFloat(table, "cd");
  node.m_pos = Tools::ReadV3(table, "pos");
  return node;
}

}  // namespace gannet::HC
