#include "platform/ui/graphics/GraphicMesh.h"

#include <algorithm>

namespace gannet {
namespace {

bool IsPlain(const UIVertex& vertex) {
  static const UIVertex DEFAULTS;
  return vertex.normal == DEFAULTS.normal && vertex.tangent == DEFAULTS.tangent &&
         vertex.uv0.z == 0 && vertex.uv0.w == 0 && vertex.uv1 == DEFAULTS.uv1 &&
         vertex.uv2 == DEFAULTS.uv2 && vertex.uv3 == DEFAULTS.uv3;
}

// Gives up memory held for a much larger mesh, then copies.
template <class T, class From>
void Fill(std::vector<T>& list, const From& from) {
  if (list.capacity() > 2 * from.size()) {
    list = {};
  }
  list.assign(from.begin(), from.end());
}

}  // namespace

void GraphicMesh::Assign(const VertexStream& stream) {
  const std::span<const UIVertex> vertices = stream.Vertices();
  Fill(mIndices, stream.Indices());
  mIsFull = !std::ranges::all_of(vertices, IsPlain);
  if (mIsFull) {
    Fill(mFull, vertices);
    mPlain = {};
    return;
  }
  mFull = {};
  if (mPlain.capacity() > 2 * vertices.size()) {
    mPlain = {};
  }
  mPlain.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    mPlain[i] = {vertices[i].position, vertices[i].color, vertices[i].uv0};
  }
}

void GraphicMesh::AppendTo(std::vector<UIVertex>& vertices) const {
  if (mIsFull) {
    vertices.insert(vertices.end(), mFull.begin(), mFull.end());
    return;
  }
  const size_t first = vertices.size();
  vertices.resize(first + mPlain.size());
  for (size_t i = 0; i < mPlain.size(); ++i) {
    UIVertex& vertex = vertices[first + i];
    vertex.position = mPlain[i].position;
    vertex.color = mPlain[i].color;
    vertex.uv0 = Vector4(mPlain[i].uv, 0, 0);
  }
}

VertexStream GraphicMesh::ToStream() const {
  std::vector<UIVertex> vertices;
  AppendTo(vertices);
  VertexStream stream;
  for (const UIVertex& vertex : vertices) {
    stream.AddVertex(vertex);
  }
  for (size_t i = 0; i + 3 <= mIndices.size(); i += 3) {
    stream.AddTriangle(static_cast<int>(mIndices[i]), static_cast<int>(mIndices[i + 1]),
                       static_cast<int>(mIndices[i + 2]));
  }
  return stream;
}

}  // namespace gannet
