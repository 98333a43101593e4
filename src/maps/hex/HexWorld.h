#pragma once

#include <array>
#include <glm/ext/vector_double2.hpp>

#include "platform/base/Math.h"
#include "platform/types/Object.h"

namespace gannet::Hex {

// Cube coordinates: q + r + s is 0.
struct Cube {
  int q = 0;
  int r = 0;
  int s = 0;

  bool operator==(const Cube&) const = default;
};

using Point = glm::dvec2;

// The matrices from cube coordinates to the plane (f) and back (b).
struct Orientation {
  double f0, f1, f2, f3;
  double b0, b1, b2, b3;
  double startAngle;  // of the first corner, in sixths of a turn

  static const Orientation POINTY, FLAT;
};

struct Layout {
  Orientation orientation;
  Point size;
  Point origin;
};

// Converts between a hex grid's cells, given as (column, row), their cube coordinates and the
// plane. A 3D position has the plane's point in x and z. It never changes once made.
class HexWorld : public Bindable {
public:
  // Which rows or columns are shoved.
  static constexpr int EVEN = 1;
  static constexpr int ODD = -1;

  // With `isR` rows are shoved sideways, else columns up and down.
  HexWorld(bool isPointy, bool isODD, bool isR, Vector2 size, Vector2 origin);
  HexWorld(const Orientation& orientation, int parity, bool isR, Point size, Point origin);

  Cube CoordsToCube(int x, int y) const;
  Vector2Int CubeToCoords(Cube cube) const;
  Vector3 CubToPosition(Cube cube) const;
  Vector3 CoordsToPosition(int x, int y) const { return CubToPosition(CoordsToCube(x, y)); }
  Vector2 CoordsToPosition2(int x, int y) const;
  Vector2 CoordsToPosition2(Vector2Int cell) const { return CoordsToPosition2(cell.x, cell.y); }
  Vector2Int Position2ToCoords(Vector2 p) const;
  Vector2Int PositionToCoords(Vector3 p) const { return Position2ToCoords({p.x, p.z}); }

  // In the order of the cube directions, from +q.
  std::array<Vector2Int, 6> Neighbours(Vector2Int cell) const;

  const Layout layout;
  const int offset;

private:
  int Shove(int line) const;

  const bool mRowOffset;
};

}  // namespace gannet::Hex
