#pragma once

#include "platform/render/meshes/Mesh.h"

namespace gannet {

// Gathers vertices and triangles for a mesh. It keeps its memory when cleared.
struct MeshBuilder {
  // One for everybody, emptied: for filling a mesh within a single call.
  static MeshBuilder& Scratch();

  void Clear();
  void AddVertex(const Vector3& position, Vector2 uv, Color32 color);
  // Of the last four vertices, which go round clockwise.
  void CloseQuad();
  // A rectangle about `center`, facing whoever sees `right` to the right and `up` upwards.
  void AddQuad(const Vector3& center, const Vector3& right, const Vector3& up, const Rect& uv,
               Color32 color);
  // All of a mesh, moved by the matrix. Normals and tangents are left as they are.
  void AddMesh(const Mesh& mesh, const Matrix4x4& matrix);
  void Fill(Mesh& mesh, unsigned channels = VertexChannels::COLOR | VertexChannels::UV0) const;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

}  // namespace gannet
