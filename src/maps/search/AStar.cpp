/*
 * Searches a square grid with a heap of entries that refer to pooled nodes by number. FindPath
 * makes the start node, then keeps taking the best entry, closes its node and passes the
 * neighbours to Consider, which adds or improves nodes and opens them. The heap, the closed flags
 * and the pool belong to the object, so a reachability test must not start another search on it.
 */
#include "maps/search/AStar.h"

#include <span>

#include "platform/base/Scope.h"

namespace gannet::Tile {
namespace {

// As (x, y), the straight ones first.
constexpr std::pair<int, int> STEPS[] = {{1, 0}, {0, 1},  {-1, 0}, {0, -1},
                                         {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

AStar& AStar::Instance() {
  return Immortal<AStar>();
}

int AStar::ManHattan(int ax, int ay, int bx, int by) {
  // The differences are taken in 64 bits, because two ints can lie further apart than an int can
  // hold.
  return static_cast<int>(std::abs(int64_t{ax} - bx) + std::abs(int64_t{ay} - by));
}

const ANode* AStar::FindPath(const Grid<int>* grid, int srcX, int srcY, int distX, int distY,
                             const ReachableFunc& reachableFunc, bool allowDiagonal) {
  Begin(grid, srcX, srcY, distX, distY, ManHattan(srcX, srcY, distX, distY));
  mOpen.clear();
  // The one flag is for the start, node 0; Consider adds a flag with each new node, so flags and
  // nodes share their numbers.
  mClosed.assign(1, false);
  mInsertions = 0;
  Open(0);
  while (!mOpen.empty()) {
    std::pop_heap(mOpen.begin(), mOpen.end());
    const uint32_t number = mOpen.back().node;
    mOpen.pop_back();
    if (mClosed[number]) {
      continue;
    }
    // The reference stays good while Consider adds nodes, because the pool grows by whole blocks
    // and does not move the old ones.
    const ANode& node = mNodes[number];
    if (IsDestination(node)) {
      return &node;
    }
    mClosed[number] = true;
    for (const auto& [dx, dy] : std::span(STEPS).first(allowDiagonal ? 8 : 4)) {
      Consider(node, WrapAdd(node.x, dx), WrapAdd(node.y, dy), reachableFunc);
    }
  }
  return nullptr;
}

const ANode* AStar::Execute(const Grid<int>& grid, int srcX, int srcY, int distX, int distY,
                            int freeValue, bool allowDiagonal) {
  reachableVal = freeValue;
  const auto isFree = [this](int, int, int x, int y) { return IsReachable(x, y); };
  return FindPath(&grid, srcX, srcY, distX, distY, isFree, allowDiagonal);
}

void AStar::Open(uint32_t number) {
  mOpen.push_back({mNodes[number].fn, mInsertions++, number});
  std::push_heap(mOpen.begin(), mOpen.end());
}

void AStar::Consider(const ANode& parent, int x, int y, const ReachableFunc& reachableFunc) {
  const int point = _point(x, y);
  const int steps = parent.gn + 1;
  uint32_t number = mNodes.NumberAt(point);
  const bool known = number != SearchNodes::NONE;
  // The cheap checks come before the callback. The start is known from the outset with gn 0, so no
  // step leads back to it.
  if ((known && (mClosed[number] || mNodes[number].gn <= steps)) ||
      !reachableFunc(parent.x, parent.y, x, y)) {
    return;
  }
  const int estimate = ManHattan(x, y, distx, disty);
  // From (0, 0) to (3, 1), the neighbour (1, 0) gets 1 + 3 = 4 and the diagonal (1, 1) gets 1 + 2
  // = 3, so the diagonal is expanded first.
  const ANode node{&parent, point, WrapAdd(steps, estimate), steps, estimate, x, y};
  if (known) {
    // Only closed nodes are parents, and this one is still open, so overwriting it in place
    // changes no other node's path.
    mNodes[number] = node;
  } else {
    number = mNodes.Count();
    mNodes.New(node);
    mClosed.push_back(false);
  }
  Open(number);
}

}  // namespace gannet::Tile
