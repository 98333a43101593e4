/*
 * Keeps a grid of blocked and free cells and runs the shared square search over it, turning the
 * chain of nodes it gets into a list of cell indices.
 */
#include "maps/search/AStarObject.h"

#include "maps/search/AStar.h"
#include "platform/base/Console.h"

namespace gannet {
namespace {

constexpr int BLOCKED = -1;

}  // namespace

void AStarObject::Reset(int row, int col, int passable) {
  m_mask = Grid<int>(row, col, BLOCKED);
  m_passable = passable;
}

void AStarObject::Reset() {
  // The size stays as it was; only the cells go back to blocked.
  std::ranges::fill(m_mask.Cells(), BLOCKED);
}

void AStarObject::Set(int r, int c, int mask) {
  if (m_mask.Contains(r, c)) {
    m_mask.At(r, c) = mask;
  }
}

std::shared_ptr<std::vector<int>> AStarObject::FindPath(int sr, int sc, int er, int ec) {
  m_path->clear();
  const auto isFree = [this](int sx, int sy, int x, int y) { return Reachable(sx, sy, x, y); };
  // Row and column swap places because the search takes (x, y). The chain is copied at once, since
  // the next search on the shared object reuses its nodes.
  for (const ANode* node = Tile::AStar::Instance().FindPath(&m_mask, sc, sr, ec, er, isFree, false);
       node != nullptr; node = node->parent) {
    // With 10 columns, row 2 and column 3 give 3 + 2 * 10 = 23.
    m_path->push_back(WrapAdd(node->x, WrapMultiply(node->y, m_mask.Columns())));
  }
  return m_path;
}

void AStarObject::Print() const {
  std::string text = fmt::format("AStarObject {} x {}", m_mask.Rows(), m_mask.Columns());
  for (int r = 0; r < m_mask.Rows(); ++r) {
    text += fmt::format("\n{}:", r);
    for (int c = 0; c < m_mask.Columns(); ++c) {
      text += fmt::format("{},", m_mask.GetOr(r, c, BLOCKED));
    }
  }
  Console::Log(text);
}

}  // namespace gannet
