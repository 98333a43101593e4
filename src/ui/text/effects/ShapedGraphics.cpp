/*
 * Builds the meshes of a leaning text, a leaning image and a radar chart. The text lets its base
 * class lay out the glyphs and then shifts the vertices, while the other two write their vertices
 * themselves.
 */
#include "ui/text/effects/ShapedGraphics.h"

namespace gannet {

void SkewedText::OnPopulateMesh(VertexStream& mesh) {
  Text::OnPopulateMesh(mesh);
  const Rect rect = GetPixelAdjustedRect();
  for (UIVertex& vertex : mesh.Vertices()) {
    // With `skewX` 10 and a height of 40, a vertex at y = 20 moves 5 to the right and one at y =
    // -20 moves 5 to the left. Both shifts are worked out from the unshifted position.
    vertex.position += Vector3(DivideOrZero(skewX * vertex.position.y, rect.height),
                               DivideOrZero(skewY * vertex.position.x, rect.width), 0);
  }
}

void SkewedImage::OnPopulateMesh(VertexStream& mesh) {
  const Rect rect = GetPixelAdjustedRect();
  const Color32 color = ToColor32(GetColor());
  // Each side moves by the full skew, so with `skewX` 5 the top ends up 10 further right than the
  // bottom.
  mesh.AddQuad(std::array{MakeUIVertex({rect.x - skewX, rect.y - skewY}, color, {0, 0}),
                          MakeUIVertex({rect.x + skewX, rect.YMax() - skewY}, color, {0, 1}),
                          MakeUIVertex({rect.XMax() + skewX, rect.YMax() + skewY}, color, {1, 1}),
                          MakeUIVertex({rect.XMax() - skewX, rect.y + skewY}, color, {1, 0})});
}

void DrawImge::OnPopulateMesh(VertexStream& mesh) {
  constexpr Color32 FILL{17, 255, 255, 66};
  static const Vector2 PENTAGON[POINT_COUNT] = {{-0.95105654f, 0.30901697f},
                                                {-0.58778524f, -0.809017f},
                                                {0.58778524f, -0.809017f},
                                                {0.95105654f, 0.30901697f},
                                                {0, 1}};
  for (int i = 0; i < POINT_COUNT; ++i) {
    // A point without an entry in `raido` lies at the full radius.
    const float ratio = InRange(raido, i) ? raido[i] : 1;
    mesh.AddVertex(MakeUIVertex(PENTAGON[i] * radius * ratio, FILL, {0, 0}));
  }
  // The three triangles form a fan around point 2.
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(2, 3, 4);
  mesh.AddTriangle(2, 4, 0);
}

}  // namespace gannet
