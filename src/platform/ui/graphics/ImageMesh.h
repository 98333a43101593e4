#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace gannet {

class VertexStream;

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// The shown part of a filled image. The origin counts, by method: left, right; bottom, top; the
// corners clockwise from the bottom left; the sides clockwise from the bottom; the sides
// anticlockwise from the bottom.
struct ImageFill {
  FillMethod method = FillMethod::Radial360;
  int origin = 0;
  float amount = 1;
  bool clockwise = true;
};

// A picture and the rectangle to cover with it. Borders are (left, bottom, right, top).
struct ImageShape {
  Rect rect;
  Color32 color;
  Rect uv{0, 0, 1, 1};
  Vector2 size{1, 1};  // Of the whole picture, in UI units.
  Vector4 border{0, 0, 0, 0};
  bool fillCenter = true;
};

// Keeps the corners and stretches the rest. Borders shrink when the rectangle cannot hold them.
void AddSlicedImage(VertexStream& mesh, const ImageShape& shape);

// Keeps the corners and repeats the rest from the bottom left.
void AddTiledImage(VertexStream& mesh, const ImageShape& shape);

void AddFilledImage(VertexStream& mesh, const ImageShape& shape, const ImageFill& fill);

}  // namespace gannet
