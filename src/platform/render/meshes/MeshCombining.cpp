/*
 * Joins drawable meshes into one by copying each, transformed, into a builder and then filling the
 * target. The target is written only after the parts have been read, so it may be one of them. Its
 * channels are the union of the parts' channels.
 */
#include "platform/render/meshes/MeshCombining.h"

#include "platform/render/meshes/MeshBuilder.h"

namespace gannet {
namespace {

void TurnDirections(std::span<Vertex> vertices, const Matrix4x4& matrix) {
  // Under uneven scale a normal needs the inverse transpose to stay upright on its surface: with x
  // doubled, (1, 1, 0) must turn towards (0.5, 1, 0), not (2, 1, 0). Tangents lie in the surface
  // and take the matrix itself.
  const Matrix4x4 forNormals = glm::transpose(Inverse(matrix));
  for (Vertex& vertex : vertices) {
    vertex.normal = Normalized(MultiplyVector(forNormals, vertex.normal));
    vertex.tangent = {Normalized(MultiplyVector(matrix, vertex.tangent)), vertex.tangent.w};
  }
}

}  // namespace

void CombineMeshes(Mesh& target, const std::vector<CombineInstance>& parts, bool mergeSubMeshes) {
  MeshBuilder builder;
  std::vector<SubMesh> subMeshes;
  unsigned channels = 0;
  for (const auto& [mesh, matrix] : parts) {
    if (!mesh || !mesh->IsDrawable()) {
      continue;
    }
    const size_t firstVertex = builder.vertices.size();
    const size_t firstIndex = builder.indices.size();
    CheckedCount(firstVertex + mesh->Vertices().size(), Mesh::MAX_VERTICES);
    CheckedCount(firstIndex + mesh->Indices().size());
    builder.AddMesh(*mesh, matrix);
    TurnDirections(std::span(builder.vertices).subspan(firstVertex), matrix);
    // Counted after adding, since AddMesh() leaves out an incomplete last triangle.
    subMeshes.push_back({firstIndex, builder.indices.size() - firstIndex});
    channels |= mesh->GetChannels();
  }
  builder.Fill(target, channels);
  if (!mergeSubMeshes) {
    target.SetIndices(builder.indices, subMeshes);
  }
}

}  // namespace gannet
