/*
 * Holds a mesh as vertices and a list of indices, three to a triangle, and offers the ways to
 * grow, copy and query it. Quads, triangle lists and appended meshes all add their vertices
 * through AddVertex, so its limit holds for each of them.
 */
#include "platform/ui/graphics/VertexStream.h"

#include <algorithm>

#include "platform/base/Exception.h"

namespace gannet {

void VertexStream::Clear(size_t keptVertices) {
  mVertices.clear();
  mIndices.clear();
  // clear() alone keeps the capacity; shrinking afterwards, when the vectors are empty, asks for
  // the memory back.
  if (mVertices.capacity() > keptVertices) {
    mVertices.shrink_to_fit();
    mIndices.shrink_to_fit();
  }
}

void VertexStream::ReserveQuads(size_t vertices) {
  vertices = std::min(vertices, static_cast<size_t>(MAX_VERTICES));
  mVertices.reserve(vertices);
  // A quad has four vertices and six indices, so 400 vertices need 600.
  mIndices.reserve(vertices / 4 * 6);
}

UIVertex& VertexStream::VertexAt(int index) {
  return At(mVertices, index);
}

void VertexStream::AddVertex(const UIVertex& vertex) {
  if (VertexCount() >= MAX_VERTICES) {
    throw InvalidOperationException("a UI mesh holds at most {} vertices", MAX_VERTICES);
  }
  mVertices.push_back(vertex);
}

void VertexStream::AddTriangle(int a, int b, int c) {
  // All three are checked before any is stored, so a throw leaves the list in whole triangles,
  // which UvAt counts on.
  for (const int index : {a, b, c}) {
    VertexAt(index);
  }
  for (const int index : {a, b, c}) {
    mIndices.push_back(static_cast<uint32_t>(index));
  }
}

void VertexStream::AddQuad(std::span<const UIVertex, 4> corners) {
  const int first = VertexCount();
  for (const UIVertex& corner : corners) {
    AddVertex(corner);
  }
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void VertexStream::AddQuad(const Rect& rect, Color32 color, const Rect& uv) {
  const UIVertex corners[] = {
      MakeUIVertex({rect.x, rect.y}, color, {uv.x, uv.y}),
      MakeUIVertex({rect.x, rect.YMax()}, color, {uv.x, uv.YMax()}),
      MakeUIVertex({rect.XMax(), rect.YMax()}, color, {uv.XMax(), uv.YMax()}),
      MakeUIVertex({rect.XMax(), rect.y}, color, {uv.XMax(), uv.y}),
  };
  AddQuad(corners);
}

void VertexStream::GetTriangleList(std::vector<UIVertex>& triangles) const {
  triangles.clear();
  for (const uint32_t index : mIndices) {
    triangles.push_back(mVertices[index]);
  }
}

void VertexStream::AddTriangleList(std::span<const UIVertex> triangles) {
  // One or two vertices left over at the end are ignored: 8 vertices make two triangles.
  for (size_t i = 0; i + 3 <= triangles.size(); i += 3) {
    const int first = VertexCount();
    for (const UIVertex& vertex : triangles.subspan(i, 3)) {
      AddVertex(vertex);
    }
    AddTriangle(first, first + 1, first + 2);
  }
}

std::span<UIVertex> VertexStream::Append(const VertexStream& other) {
  const auto first = static_cast<uint32_t>(mVertices.size());
  for (const UIVertex& vertex : other.mVertices) {
    AddVertex(vertex);
  }
  for (const uint32_t index : other.mIndices) {
    // Index 2 of a mesh appended to four vertices becomes 6. The returned span holds only until
    // this mesh grows again.
    mIndices.push_back(first + index);
  }
  return Vertices().subspan(first);
}

// From the last triangle, which is drawn on top.
std::optional<Vector2> VertexStream::UvAt(Vector2 point) const {
  // Gives twice the signed area of the triangle from the point to an edge, which is the weight of
  // the vertex opposite that edge.
  const auto area = [at = Vector3(point, 0)](const UIVertex& from, const UIVertex& to) {
    return Cross(from.position - at, to.position - at).z;
  };
  for (size_t end = mIndices.size(); end >= 3; end -= 3) {
    const UIVertex& a = mVertices[mIndices[end - 3]];
    const UIVertex& b = mVertices[mIndices[end - 2]];
    const UIVertex& c = mVertices[mIndices[end - 1]];
    Vector3 weights(area(b, c), area(c, a), area(a, b));
    // Dividing by the sum cancels the sign of the winding, so triangles of either winding match. A
    // triangle without area sums to zero and then fails the test below.
    weights /= weights.x + weights.y + weights.z;
    if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0) {
      return Vector2(a.uv0 * weights.x + b.uv0 * weights.y + c.uv0 * weights.z);
    }
  }
  return std::nullopt;
}

}  // namespace gannet
