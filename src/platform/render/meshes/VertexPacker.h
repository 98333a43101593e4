#pragma once

#include <span>

#include "platform/render/backend/GraphicsDevice.h"
#include "platform/render/meshes/Vertex.h"

namespace gannet {

// Interleaves the channels that a mesh has, as the device keeps them.
class VertexPacker {
public:
  VertexPacker(unsigned channels, bool skinned);

  std::span<const VertexElement> Layout() const { return std::span(mLayout).first(mCount); }
  int Stride() const { return mStride; }
  // Valid until any packer packs again. `weights` has one for each vertex of a skinned mesh.
  std::span<const std::byte> Pack(std::span<const Vertex> vertices,
                                  std::span<const BoneWeight> weights) const;

private:
  static constexpr size_t MAX_ELEMENTS = 10;

  std::array<VertexElement, MAX_ELEMENTS> mLayout{};
  size_t mCount = 0;
  int mStride = 0;
};

}  // namespace gannet
