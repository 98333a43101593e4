/*
 * Converts between offset cells (column and row), cube coordinates and positions on the ground.
 * Cube coordinates are the middle step in both directions, and neighbours are found in them too.
 * The constructors set the layout, the parity and whether rows or columns are shifted, and both
 * directions must use the same three for a cell to come back unchanged.
 */
#include "maps/hex/HexWorld.h"

#include <numbers>

namespace gannet::Hex {
namespace {

constexpr double ROOT3 = std::numbers::sqrt3;

Cube FromAxial(int q, int r) {
  return {q, r, WrapSubtract(WrapSubtract(0, q), r)};
}

// The coordinate that rounding moved most is worked out from the other two.
Cube RoundCube(double q, double r) {
  const glm::dvec3 exact(q, r, -q - r);
  glm::dvec3 whole(std::nearbyint(exact.x), std::nearbyint(exact.y), std::nearbyint(exact.z));
  const glm::dvec3 error = glm::abs(whole - exact);
  // For q = 0.4 and r = 0.4 the third is -0.8, and rounding gives 0, 0, -1, which do not add up to
  // 0. The second is recomputed as 1. An error in the third needs no branch, since `FromAxial`
  // derives it.
  if (error.x > error.y && error.x > error.z) {
    whole.x = -whole.y - whole.z;
  } else if (error.y > error.z) {
    whole.y = -whole.x - whole.z;
  }
  return FromAxial(Truncate(whole.x), Truncate(whole.y));
}

}  // namespace

// The first four numbers lead from cube coordinates to the plane and the next four are the inverse
// matrix, so neither set can change alone.
const Orientation Orientation::POINTY{ROOT3,    ROOT3 / 2, 0,       1.5, ROOT3 / 3,
                                      -1.0 / 3, 0,         2.0 / 3, 0.5};
const Orientation Orientation::FLAT{1.5, 0, ROOT3 / 2, ROOT3, 2.0 / 3, 0, -1.0 / 3, ROOT3 / 3, 0};

HexWorld::HexWorld(bool isPointy, bool isODD, bool isR, Vector2 size, Vector2 origin)
    : HexWorld(isPointy ? Orientation::POINTY : Orientation::FLAT, isODD ? ODD : EVEN, isR,
               Point(size), Point(origin)) {}

HexWorld::HexWorld(const Orientation& orientation, int parity, bool isR, Point size, Point origin)
    : layout{orientation, size, origin}, offset(parity), mRowOffset(isR) {
  if (offset != EVEN && offset != ODD) {
    throw ArgumentException("offset must be EVEN (+1) or ODD (-1)");
  }
}

int HexWorld::Shove(int line) const {
  return WrapAdd(line, offset * (line & 1)) / 2;
}

Cube HexWorld::CoordsToCube(int x, int y) const {
  // With shifted rows and ODD, cell (2, 3) becomes (1, 3, -4), and `CubeToCoords` adds the same 1
  // back.
  return mRowOffset ? FromAxial(WrapSubtract(x, Shove(y)), y)
                    : FromAxial(x, WrapSubtract(y, Shove(x)));
}

Vector2Int HexWorld::CubeToCoords(Cube cube) const {
  return mRowOffset ? Vector2Int(WrapAdd(cube.q, Shove(cube.r)), cube.r)
                    : Vector2Int(cube.q, WrapAdd(cube.r, Shove(cube.q)));
}

Vector3 HexWorld::CubToPosition(Cube cube) const {
  const Orientation& m = layout.orientation;
  const Point point =
      Point(m.f0 * cube.q + m.f1 * cube.r, m.f2 * cube.q + m.f3 * cube.r) * layout.size +
      layout.origin;
  return Vector3(point.x, 0, point.y);
}

Vector2 HexWorld::CoordsToPosition2(int x, int y) const {
  const Vector3 position = CoordsToPosition(x, y);
  return {position.x, position.z};
}

Vector2Int HexWorld::Position2ToCoords(Vector2 p) const {
  const Orientation& m = layout.orientation;
  // Undoes `CubToPosition` in reverse order, origin first and then size, so neither part of the
  // size may be 0.
  const Point point = (Point(p) - layout.origin) / layout.size;
  return CubeToCoords(RoundCube(m.b0 * point.x + m.b1 * point.y, m.b2 * point.x + m.b3 * point.y));
}

std::array<Vector2Int, 6> HexWorld::Neighbours(Vector2Int cell) const {
  const Cube cube = CoordsToCube(cell.x, cell.y);
  const auto step = [&](int q, int r) {
    return CubeToCoords(FromAxial(WrapAdd(cube.q, q), WrapAdd(cube.r, r)));
  };
  // Steps are taken in cube form because the column change depends on whether the row is odd.
  // Results are not held to a grid: with ODD rows, the third neighbour of (0, 0) is (-1, -1).
  return {step(1, 0), step(1, -1), step(0, -1), step(-1, 0), step(-1, 1), step(0, 1)};
}

}  // namespace gannet::Hex
