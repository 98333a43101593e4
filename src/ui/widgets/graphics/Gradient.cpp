/*
 * Colours the vertices of a mesh by height between bottomColor and topColor. Gradient blends over
 * the height of the whole mesh, while NewGradient takes the mesh apart into triangles and judges
 * each by its own lowest corner.
 */
#include "ui/widgets/graphics/Gradient.h"

#include <algorithm>

namespace gannet {

void Gradient::ModifyMesh(VertexStream& vh) {
  if (vh.VertexCount() == 0) {
    return;
  }
  const auto [lowest, highest] = std::ranges::minmax(
      vh.Vertices(), {}, [](const UIVertex& vertex) { return vertex.position.y; });
  for (UIVertex& vertex : vh.Vertices()) {
    const float t = InverseLerp(lowest.position.y, highest.position.y, vertex.position.y);
    const auto blend = [t](uint8_t bottom, uint8_t top) {
      // Fractions are cut: halfway between 0 and 255 gives 127.
      return Truncate<uint8_t>(LerpUnclamped<float>(bottom, top, t));
    };
    vertex.color = {blend(bottomColor.r, topColor.r), blend(bottomColor.g, topColor.g),
                    blend(bottomColor.b, topColor.b), vertex.color.a};
  }
}

void NewGradient::ModifyMesh(VertexStream& vh) {
  vh.GetTriangleList(mTriangles);
  for (size_t first = 0; first + 3 <= mTriangles.size(); first += 3) {
    const std::span<UIVertex> corners(&mTriangles[first], 3);
    const float lowest =
        std::min({corners[0].position.y, corners[1].position.y, corners[2].position.y});
    for (UIVertex& corner : corners) {
      // There is no blending here; a triangle without height is all bottomColor.
      corner.color = corner.position.y > lowest ? topColor : bottomColor;
    }
  }
  vh.Clear();
  vh.AddTriangleList(mTriangles);
}

}  // namespace gannet
