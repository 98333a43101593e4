/*
 * Collects vertices and triangle indices in two growing lists and copies them into a mesh with
 * Fill(). Indices count from the start of the builder's list, so each addition offsets its own by
 * the vertices already there. Filling leaves the lists as they are, for further use.
 */
#include "platform/render/meshes/MeshBuilder.h"

#include "platform/base/Scope.h"

namespace gannet {

// Each call empties the same builder, so finish with it before calling code that may ask for it
// too.
MeshBuilder& MeshBuilder::Scratch() {
  MeshBuilder& builder = Immortal<MeshBuilder>();
  builder.Clear();
  return builder;
}

void MeshBuilder::Clear() {
  vertices.clear();
  indices.clear();
}

void MeshBuilder::AddVertex(const Vector3& position, Vector2 uv, Color32 color) {
  Vertex& vertex = vertices.emplace_back();
  vertex.position = position;
  vertex.uv0 = {uv, 0, 0};
  vertex.color = color;
}

void MeshBuilder::CloseQuad() {
  // Needs at least four vertices, or the subtraction wraps. With 8 of them the indices are 4, 5, 6
  // and 6, 7, 4.
  const auto first = static_cast<uint32_t>(vertices.size() - 4);
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void MeshBuilder::AddQuad(const Vector3& center, const Vector3& right, const Vector3& up,
                          const Rect& uv, Color32 color) {
  // `right` and `up` are half the sides: each corner lies one of each from the centre.
  AddVertex(center - right - up, uv.Min(), color);
  AddVertex(center - right + up, {uv.x, uv.YMax()}, color);
  AddVertex(center + right + up, uv.Max(), color);
  AddVertex(center + right - up, {uv.XMax(), uv.y}, color);
  CloseQuad();
}

void MeshBuilder::AddMesh(const Mesh& mesh, const Matrix4x4& matrix) {
  const auto first = static_cast<uint32_t>(vertices.size());
  for (const Vertex& vertex : mesh.Vertices()) {
    vertices.emplace_back(vertex).position = MultiplyPoint(matrix, vertex.position);
  }
  // A mirror turns the faces inside out unless their corners are taken the other way round.
  const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
  const std::span<const uint32_t> source = mesh.Indices();
  for (size_t i = 0; i + 2 < source.size(); i += 3) {
    // The bool counts as 0 or 1: corners 0, 1, 2 stay so, or become 0, 2, 1 when mirrored.
    indices.insert(indices.end(), {first + source[i], first + source[i + 1 + mirrored],
                                   first + source[i + 2 - mirrored]});
  }
}

void MeshBuilder::Fill(Mesh& mesh, unsigned channels) const {
  mesh.Assign(vertices, indices, channels);
}

}  // namespace gannet
