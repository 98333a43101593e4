#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/ui/graphics/UIVertex.h"

namespace gannet {

// The mesh of one graphic while it is being built, in the graphic's own space. The graphic fills it
// and its mesh effects then rework it.
class VertexStream {
public:
  // Adding more throws: effects multiply a mesh, and a chain of them must not exhaust the memory.
  static constexpr int MAX_VERTICES = 1 << 20;

  // Keeps the memory, unless it has room for more than `keptVertices`.
  void Clear(size_t keptVertices = MAX_VERTICES);

  // Makes room for so many vertices in all, in quads, so that a large mesh is not regrown as it is
  // filled. It asks for no more than the most that a mesh may hold.
  void ReserveQuads(size_t vertices);

  int VertexCount() const { return static_cast<int>(mVertices.size()); }
  int IndexCount() const { return static_cast<int>(mIndices.size()); }
  std::span<UIVertex> Vertices() { return mVertices; }
  std::span<const UIVertex> Vertices() const { return mVertices; }
  std::span<const uint32_t> Indices() const { return mIndices; }

  // Throws for an index outside the mesh.
  UIVertex& VertexAt(int index);

  void AddVertex(const UIVertex& vertex);

  // Throws unless all three vertices were added before.
  void AddTriangle(int a, int b, int c);

  // Four vertices and the triangles (0, 1, 2) and (2, 3, 0).
  void AddQuad(std::span<const UIVertex, 4> corners);

  // An upright quad: bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const Rect& rect, Color32 color, const Rect& uv);

  // The mesh as three vertices to a triangle, none shared. `triangles` is emptied first.
  void GetTriangleList(std::vector<UIVertex>& triangles) const;
  void AddTriangleList(std::span<const UIVertex> triangles);

  // Adds a copy of another mesh and gives the new vertices.
  std::span<UIVertex> Append(const VertexStream& other);

  // The first texture coordinate at a point, or nothing when no triangle covers the point.
  std::optional<Vector2> UvAt(Vector2 point) const;

private:
  std::vector<UIVertex> mVertices;
  std::vector<uint32_t> mIndices;
};

}  // namespace gannet
