#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/ui/graphics/VertexStream.h"

namespace gannet {

// A graphic's finished mesh, as its canvas merges it. The vertices of nearly every graphic have
// nothing but a position, a colour and two texture coordinates; those are kept in a quarter of the
// memory, and give back the same vertices. Meshes of quads share their list of indices.
class GraphicMesh {
public:
  void Assign(const VertexStream& stream);

  size_t VertexCount() const { return mFull ? mFull->size() : mPlain.size(); }
  std::span<const uint32_t> Indices() const {
    return mIndices ? std::span<const uint32_t>(*mIndices) : std::span<const uint32_t>();
  }
  Vector3 PositionAt(size_t index) const {
    return mFull ? (*mFull)[index].position : mPlain[index].position;
  }

  // Where the positions lie, each a Vector3 at `first + k * stride`, for a loop over them all.
  struct Positions {
    const std::byte* first;
    size_t stride;
  };
  Positions AllPositions() const {
    return mFull
               ? Positions{reinterpret_cast<const std::byte*>(mFull->data()), sizeof(UIVertex)}
               : Positions{reinterpret_cast<const std::byte*>(mPlain.data()), sizeof(PlainVertex)};
  }

  // Adds the vertices to the end of `vertices`.
  void AppendTo(std::vector<UIVertex>& vertices) const;

  VertexStream ToStream() const;

private:
  struct PlainVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv;
  };
  static_assert(offsetof(PlainVertex, position) == 0);

  std::vector<PlainVertex> mPlain;
  std::unique_ptr<std::vector<UIVertex>> mFull;  // in place of mPlain when any vertex has more
  std::shared_ptr<const std::vector<uint32_t>> mIndices;
};

}  // namespace gannet
