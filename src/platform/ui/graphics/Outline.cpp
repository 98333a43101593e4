/*
 * Puts four shifted, recoloured copies of a mesh ahead of the mesh itself, so that the original is
 * drawn last and on top.
 */
#include "platform/ui/graphics/Outline.h"

#include "platform/base/Scope.h"

namespace gannet {

void Outline::SetEffectColor(Color color) {
  if (std::exchange(mColor, color) != color) {
    SetGraphicDirty();
  }
}

void Outline::SetEffectDistance(Vector2 distance) {
  if (IsFinite(distance) && std::exchange(mDistance, distance) != distance) {
    SetGraphicDirty();
  }
}

void Outline::SetUseGraphicAlpha(bool uses) {
  if (std::exchange(mUseGraphicAlpha, uses) != uses) {
    SetGraphicDirty();
  }
}

void Outline::ModifyMesh(VertexStream& mesh) {
  // One scratch stream serves all outlines. The copy is needed because the mesh is cleared and
  // refilled from it, ending with five times its vertices.
  VertexStream& original = Immortal<VertexStream>();
  original = mesh;
  mesh.Clear();
  const Color32 color = ToColor32(mColor);
  for (const Vector2& way : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, 1), Vector2(-1, -1)}) {
    for (UIVertex& vertex : mesh.Append(original)) {
      // Alphas of 128 and 128 multiply to 64.
      const int alpha = mUseGraphicAlpha ? color.a * vertex.color.a / 255 : color.a;
      vertex.position += Vector3(mDistance * way, 0);
      vertex.color = {color.r, color.g, color.b, static_cast<uint8_t>(alpha)};
    }
  }
  mesh.Append(original);
}

}  // namespace gannet
