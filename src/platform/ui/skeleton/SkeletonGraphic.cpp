/*
 * Passes a skeleton's posed vertices to the canvas mesh: a changed pose marks the vertices dirty,
 * and OnPopulateMesh then rebuilds them, tints them and adds them as quads.
 */
#include "platform/ui/skeleton/SkeletonGraphic.h"

namespace gannet {

Ref<Texture> SkeletonGraphic::GetMainTexture() {
  const Ref<SkeletonDataAsset> asset = GetSkeletonDataAsset();
  return asset ? asset->texture : nullptr;
}

void SkeletonGraphic::Awake() {
  MaskableGraphic::Awake();
  Initialize(false);
}

void SkeletonGraphic::OnPopulateMesh(VertexStream& mesh) {
  BuildVertices(mVertices);
  for (Vertex& vertex : mVertices) {
    vertex.color = ToColor32(ToColor(vertex.color) * GetColor());
  }
  // Four vertices in a row make one quad, so BuildVertices must leave a multiple of four.
  for (size_t first = 0; first < mVertices.size(); first += 4) {
    mesh.AddQuad(std::span(mVertices).subspan(first).first<4>());
  }
}

}  // namespace gannet
