/*
 * Interleaves the chosen vertex members into the bytes that the device takes. The constructor
 * walks the table of sources and gives each one present an offset, which yields the layout and the
 * stride. Pack() then copies one column after another, from the vertices or from the separate bone
 * weights, into a buffer that it uses again each time.
 */
#include "platform/render/meshes/VertexPacker.h"

#include <cstring>

#include "platform/base/Scope.h"

namespace gannet {
namespace {

using Kind = VertexElement::Kind;

struct Source {
  unsigned channel;  // 0 for what is always there
  Kind kind;
  int components;
  size_t offset;  // in a Vertex, or in a BoneWeight

  int Size() const { return components * (kind == Kind::Float ? 4 : 1); }
};

// The bit above those of VertexChannels, 128, so that the skin's two rows can be chosen by the
// same test as the others.
constexpr unsigned SKIN = VertexChannels::ALL + 1;

// In the order of VertexAttribute.
constexpr Source SOURCES[] = {
    {0, Kind::Float, 3, offsetof(Vertex, position)},
    {VertexChannels::NORMAL, Kind::Float, 3, offsetof(Vertex, normal)},
    {VertexChannels::TANGENT, Kind::Float, 4, offsetof(Vertex, tangent)},
    {VertexChannels::COLOR, Kind::UnitByte, 4, offsetof(Vertex, color)},
    {VertexChannels::UV0, Kind::Float, 4, offsetof(Vertex, uv0)},
    {VertexChannels::UV1, Kind::Float, 4, offsetof(Vertex, uv1)},
    {VertexChannels::UV2, Kind::Float, 4, offsetof(Vertex, uv2)},
    {VertexChannels::UV3, Kind::Float, 4, offsetof(Vertex, uv3)},
    {SKIN, Kind::Byte, 4, offsetof(BoneWeight, bones)},
    {SKIN, Kind::Float, 4, offsetof(BoneWeight, weights)},
};

// A type of its own, so that the Immortal instance found by it is shared with no other code.
struct PackedBytes : std::vector<std::byte> {};

template <size_t SIZE>
void CopyColumnOf(std::span<const std::byte> from, size_t fromStride, size_t offset, std::byte* to,
                  size_t toStride) {
  for (size_t at = offset; at < from.size(); at += fromStride, to += toStride) {
    std::memcpy(to, &from[at], SIZE);
  }
}

// A copy of a size known to the compiler is a move or two; every mesh of every frame passes here.
void CopyColumn(std::span<const std::byte> from, size_t fromStride, const Source& source,
                std::byte* to, size_t toStride) {
  switch (source.Size()) {
    case 4:
      return CopyColumnOf<4>(from, fromStride, source.offset, to, toStride);
    case 12:
      return CopyColumnOf<12>(from, fromStride, source.offset, to, toStride);
    case 16:
      return CopyColumnOf<16>(from, fromStride, source.offset, to, toStride);
    // The rows in the table come to 4, 12 or 16 bytes; another size would still be copied here,
    // with its length known only at run time.
    default:
      for (size_t at = source.offset; at < from.size(); at += fromStride, to += toStride) {
        std::memcpy(to, &from[at], source.Size());
      }
  }
}

}  // namespace

VertexPacker::VertexPacker(unsigned channels, bool skinned) {
  const unsigned present = (channels & VertexChannels::ALL) | (skinned ? SKIN : 0);
  for (size_t i = 0; i < std::size(SOURCES); ++i) {
    const Source& source = SOURCES[i];
    // Channel 0 passes with any mask, so the position is there at offset 0, where
    // Mesh::PositionAt() reads it. COLOR and UV0 put the colour at 12 and uv0 at 16, for a stride
    // of 32.
    if ((present & source.channel) == source.channel) {
      mLayout[mCount++] = {static_cast<VertexAttribute>(i), source.kind, source.components,
                           mStride};
      mStride += source.Size();
    }
  }
}

// The bytes are good only until the next Pack() of any packer, which writes to the same buffer. A
// skinned layout needs one weight for each vertex.
std::span<const std::byte> VertexPacker::Pack(std::span<const Vertex> vertices,
                                              std::span<const BoneWeight> weights) const {
  auto& packed = Immortal<PackedBytes>();
  // One spare vertex keeps every column's last step inside the buffer.
  packed.resize(std::max(packed.size(), (vertices.size() + 1) * mStride));
  for (const VertexElement& element : Layout()) {
    const Source& source = SOURCES[static_cast<int>(element.attribute)];
    const bool isSkin = source.channel == SKIN;
    CopyColumn(isSkin ? std::as_bytes(weights) : std::as_bytes(vertices),
               isSkin ? sizeof(BoneWeight) : sizeof(Vertex), source, &packed[element.offset],
               mStride);
  }
  // The buffer may be larger, from an earlier mesh or the spare vertex, so only this mesh's part
  // is returned.
  return {packed.data(), vertices.size() * mStride};
}

}  // namespace gannet
