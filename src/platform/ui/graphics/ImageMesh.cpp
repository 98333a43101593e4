/*
 * Builds the quads and triangles of sliced, tiled and partly filled images. For the first two,
 * AxisCuts divides each axis at the borders into strips, and AddGrid draws a quad wherever a
 * column crosses a row. A filled image becomes a whole quad, a cut quad or a fan of triangles
 * around a centre. In each case the rectangle and the texture coordinates are cut together, strip
 * by strip or by the same share.
 */
#include "platform/ui/graphics/ImageMesh.h"

#include <vector>

#include "platform/ui/graphics/VertexStream.h"

namespace gannet {
namespace {

// Beyond this many, tiles are drawn larger instead.
constexpr float MAX_TILES = 16384;

// A column or a row of a sliced or tiled image.
struct Strip {
  float from;
  float length;
  float uvFrom;
  float uvLength;
  bool isMiddle;
};

// One axis of an image, cut at its two borders.
struct AxisCuts {
  // Axis 0 takes the left and right borders, axis 1 the bottom and top ones, which lie two places
  // apart in the border vector.
  AxisCuts(const ImageShape& shape, int axis) {
    const float length = shape.rect.Size()[axis];
    const float lowBorder = shape.border[axis];
    const float highBorder = shape.border[axis + 2];
    const float borders = lowBorder + highBorder;
    // Borders of 30 and 10 in a length of 20 are squeezed by 0.5 to 15 and 5, which leaves a
    // middle of 0. Their texture coordinates are not squeezed, so the whole border is still shown.
    const float squeeze = borders > length ? DivideOrZero(length, borders) : 1;
    const float uvPerUnit = DivideOrZero(shape.uv.Size()[axis], shape.size[axis]);
    tileLength = shape.size[axis] - borders;
    // Each strip starts where the one before it ends, in position and in texture, so they must be
    // built in this order.
    low = {shape.rect.Min()[axis], lowBorder * squeeze, shape.uv.Min()[axis], lowBorder * uvPerUnit,
           false};
    middle = {low.from + low.length, length - borders * squeeze, low.uvFrom + low.uvLength,
              tileLength * uvPerUnit, true};
    high = {middle.from + middle.length, highBorder * squeeze, middle.uvFrom + middle.uvLength,
            highBorder * uvPerUnit, false};
  }

  // The count may be a fraction: a middle of 250 with tiles of 100 gives 2.5. When the borders
  // leave no tile between them, the middle is stretched as a single one.
  float TileCount() const {
    return tileLength > 0 ? Clamp(middle.length / tileLength, 0, MAX_TILES) : 1;
  }

  std::vector<Strip> Tiled(float count) const {
    std::vector<Strip> strips{low};
    // The small deduction keeps a rounding error from adding a sliver: 3.00001 still makes three
    // tiles. A count of 0 makes none, so the division below is not reached.
    for (int i = 0; i < CeilToInt(count - 1e-4f); ++i) {
      // With a count of 2.5 the third tile has a share of 0.5 and gets half the length and half
      // the texture.
      const float share = std::min(count - static_cast<float>(i), 1.0f);
      const float step = middle.length / count;
      strips.push_back({middle.from + step * static_cast<float>(i), step * share, middle.uvFrom,
                        middle.uvLength * share, true});
    }
    strips.push_back(high);
    return strips;
  }

  Strip low;
  Strip middle;
  Strip high;
  float tileLength;
};

void AddGrid(VertexStream& mesh, const ImageShape& shape, std::span<const Strip> columns,
             std::span<const Strip> rows) {
  for (const Strip& row : rows) {
    for (const Strip& column : columns) {
      const bool hollow = !shape.fillCenter && row.isMiddle && column.isMiddle;
      if (!hollow && row.length > 0 && column.length > 0) {
        mesh.AddQuad({column.from, row.from, column.length, row.length}, shape.color,
                     {column.uvFrom, row.uvFrom, column.uvLength, row.uvLength});
      }
    }
  }
}

// `share` runs from (0, 0) at the bottom left of the rectangle to (1, 1) at its top right.
Vector2 PointIn(const Rect& rect, Vector2 share) {
  return rect.Min() + rect.Size() * share;
}

// An amount of 0.25 from origin 1 covers the shares 0.75 to 1. Texture coordinates are cut alike,
// so the picture is uncovered rather than squeezed.
void AddLinearFill(VertexStream& mesh, const ImageShape& shape, const ImageFill& fill) {
  const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
  Vector2 min(0, 0);
  Vector2 max(1, 1);
  if (fill.origin == 1) {
    min[axis] = 1 - fill.amount;
  } else {
    max[axis] = fill.amount;
  }
  mesh.AddQuad(Rect::MinMax(PointIn(shape.rect, min), PointIn(shape.rect, max)), shape.color,
               Rect::MinMax(PointIn(shape.uv, min), PointIn(shape.uv, max)));
}

// The whole fan of a radial fill, in shares of the rectangle. Angles run anticlockwise from +x.
struct Fan {
  Vector2 center;
  Vector2 reach;
  float firstAngle;
  float sweep;

  // Dividing by the larger component pushes the unit circle out to a square: 45 degrees gives (1,
  // 1), a corner, once scaled by the reach.
  Vector2 Rim(float degrees) const {
    const Vector2 way(std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD));
    return center + reach * way / std::max(std::abs(way.x), std::abs(way.y));
  }
};

Fan FanOf(const ImageFill& fill) {
  const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const Vector2 sides[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
  // Wraps the origin into the four table entries, so 5 becomes 1 and -1 becomes 3.
  const int origin = fill.origin & 3;
  const float turn = 90.0f * static_cast<float>(origin);
  switch (fill.method) {
    case FillMethod::Radial90:
      return {corners[origin], {1, 1}, -turn, 90};
    case FillMethod::Radial180:
      return {sides[origin], origin % 2 == 0 ? Vector2(0.5f, 1) : Vector2(1, 0.5f), -turn, 180};
    default:
      return {{0.5f, 0.5f}, {0.5f, 0.5f}, turn - 90, 360};
  }
}

// One triangle to each eighth of a turn, so that no triangle cuts a corner of the rectangle.
void AddRadialFill(VertexStream& mesh, const ImageShape& shape, const ImageFill& fill) {
  const Fan fan = FanOf(fill);
  const float sweep = fan.sweep * fill.amount;
  // A clockwise fill starts at the far end of the sweep and turns back towards firstAngle.
  const float start = fan.firstAngle + (fill.clockwise ? fan.sweep : 0);
  const auto addVertex = [&](Vector2 share) {
    mesh.AddVertex(MakeUIVertex(PointIn(shape.rect, share), shape.color, PointIn(shape.uv, share)));
    return mesh.VertexCount() - 1;
  };
  const int center = addVertex(fan.center);
  addVertex(fan.Rim(start));
  // Starts are multiples of 90 degrees, so full steps of 45 meet the corners. A sweep of 108 takes
  // three steps, to 45, 90 and 108; each triangle reuses the rim vertex added just before.
  for (int eighth = 1; eighth <= CeilToInt(sweep / 45); ++eighth) {
    const float turned = std::min(45.0f * static_cast<float>(eighth), sweep);
    const int rim = addVertex(fan.Rim(fill.clockwise ? start - turned : start + turned));
    mesh.AddTriangle(center, rim - 1, rim);
  }
}

}  // namespace

void AddSlicedImage(VertexStream& mesh, const ImageShape& shape) {
  const AxisCuts x(shape, 0);
  const AxisCuts y(shape, 1);
  const Strip columns[] = {x.low, x.middle, x.high};
  const Strip rows[] = {y.low, y.middle, y.high};
  AddGrid(mesh, shape, columns, rows);
}

void AddTiledImage(VertexStream& mesh, const ImageShape& shape) {
  const AxisCuts x(shape, 0);
  const AxisCuts y(shape, 1);
  const float tiles = x.TileCount() * y.TileCount();
  // The root shares the cut between both axes: 256 by 256 tiles give 0.5, hence 128 by 128, which
  // is exactly MAX_TILES.
  const float thinning = tiles > MAX_TILES ? std::sqrt(MAX_TILES / tiles) : 1;
  AddGrid(mesh, shape, x.Tiled(x.TileCount() * thinning), y.Tiled(y.TileCount() * thinning));
}

void AddFilledImage(VertexStream& mesh, const ImageShape& shape, const ImageFill& fill) {
  // The negation makes a NaN amount draw nothing too.
  if (!(fill.amount >= 0.001f)) {
    return;
  }
  if (fill.amount >= 1) {
    mesh.AddQuad(shape.rect, shape.color, shape.uv);
  } else if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
    AddLinearFill(mesh, shape, fill);
  } else {
    AddRadialFill(mesh, shape, fill);
  }
}

}  // namespace gannet
