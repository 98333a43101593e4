/*
 * Holds a mesh's vertices, indices, sub-meshes and skin, and brings the device's copy up to date.
 * The vertices are either Vertex values, packed bytes while the stride is above 0, or on the
 * device alone, which shows as a packed count above 0 with mPacked empty. Setters replace data and
 * set flags; OnDevice() sends what is flagged and resets the flags. Bounds and bone boxes are
 * worked out when asked for, so code that moves vertices in memory or replaces indices must call
 * the matching Mark method.
 */
#include "platform/render/meshes/Mesh.h"

#include <cstring>

#include "platform/render/meshes/VertexPacker.h"

namespace gannet {
namespace {

constexpr Vector4 Vertex::*UV_MEMBERS[] = {&Vertex::uv0, &Vertex::uv1, &Vertex::uv2, &Vertex::uv3};

}  // namespace

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

// Stores one value per vertex and sets the channel's bit. An empty list clears the bit but leaves
// the old values in the vertices. Channel 0 leaves the mask as it is. The bounds are not marked
// stale, so a caller that moves positions must see to that.
template <class T, class Store>
void Mesh::SetChannel(unsigned channel, const std::vector<T>& values, Store store) {
  if (!values.empty() && values.size() != mVertices.size()) {
    throw ArgumentException("{} values were given for a mesh of {} vertices", values.size(),
                            mVertices.size());
  }
  for (size_t i = 0; i < values.size(); ++i) {
    store(mVertices[i], values[i]);
  }
  mChannels = values.empty() ? mChannels & ~channel : mChannels | channel;
  mVerticesReplaced = true;
}

// Positions are read as channel 0, for which the test holds with any mask.
template <class T, class Read>
std::vector<T> Mesh::GetChannel(unsigned channel, Read read) const {
  std::vector<T> values((mChannels & channel) == channel ? mVertices.size() : 0);
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = std::invoke(read, mVertices[i]);
  }
  return values;
}

void Mesh::Clear() {
  Assign({}, {}, 0);
  // SetIndices() has just added a sub-mesh of no indices.
  mSubMeshes.clear();
}

void Mesh::Assign(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                  unsigned channels) {
  CheckedCount(std::ssize(vertices), MAX_VERTICES);
  DropPacked();
  mVertices.assign(vertices.begin(), vertices.end());
  mBoneWeights.clear();
  mChannels = channels;
  MarkVerticesReplaced();
  SetIndices(indices);
}

void Mesh::Exchange(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices,
                    unsigned channels) {
  CheckedCount(std::ssize(vertices), MAX_VERTICES);
  DropPacked();
  mVertices.swap(vertices);
  mIndices.swap(indices);
  mBoneWeights.clear();
  mBonePalettes.clear();
  mBoneBounds.clear();
  mChannels = channels;
  // This has to follow the swap, when mIndices holds the new indices.
  mSubMeshes.assign(1, {0, mIndices.size()});
  MarkVerticesReplaced();
  MarkIndicesReplaced();
}

// The mark is set before the caller writes, and a GetBounds() or OnDevice() in between uses it up,
// so fetch the span anew for each round of changes.
std::span<Vertex> Mesh::EditVertices() {
  MarkVerticesReplaced();
  return mVertices;
}

void Mesh::AssignPacked(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                        unsigned channels, bool onDeviceOnly) {
  CheckedCount(std::ssize(vertices), MAX_VERTICES);
  Unmap();
  const VertexPacker packer(channels, false);
  const std::span<const std::byte> packed = packer.Pack(vertices, {});
  // Memory held for a much larger mesh is given back.
  if (onDeviceOnly || mPacked.capacity() > 2 * packed.size()) {
    mPacked = {};
  }
  mPackedStride = packer.Stride();
  mPackedChannels = channels;
  mPackedCount = vertices.size();
  mVertices = {};
  mBoneWeights.clear();
  mChannels = channels;
  MarkVerticesReplaced();
  if (onDeviceOnly && !vertices.empty()) {
    if (!mOnDevice) {
      mOnDevice = GraphicsDevice::Get().CreateMesh();
      mIndicesReplaced = true;
    }
    mOnDevice->SetVertices(packer.Layout(), packer.Stride(), packed);
    mVerticesReplaced = false;
    // The bounds are taken now because PositionAt() cannot read vertices that only the device
    // holds.
    Vector3 min = vertices[0].position;
    Vector3 max = min;
    for (const Vertex& vertex : vertices) {
      min = glm::min(min, vertex.position);
      max = glm::max(max, vertex.position);
    }
    mBounds = Bounds::MinMax(min, max);
    mBoundsAreStale = false;
  } else {
    mPacked.assign(packed.begin(), packed.end());
  }
  SetIndices(indices);
}

std::span<std::byte> Mesh::EditPacked() {
  if (mPackedStride > 0 && mPacked.empty() && mPackedCount > 0) {
    // Only the device holds them, and the bounds stay as they were.
    mVerticesReplaced = true;
    if (mMapped.empty() && mOnDevice) {
      mMapped = mOnDevice->MapVertices();
    }
    return mMapped;
  }
  MarkVerticesReplaced();
  return mPacked;
}

void Mesh::Unmap() {
  if (!mMapped.empty()) {
    mMapped = {};
    mOnDevice->UnmapVertices();
  }
}

Vector3 Mesh::PositionAt(size_t index) const {
  if (mPackedStride == 0) {
    return mVertices[index].position;
  }
  float xyz[3];
  // The packer puts the position first. With COLOR and UV0 a vertex takes 12 + 4 + 16 = 32 bytes,
  // so vertex 2 begins at byte 64.
  std::memcpy(xyz, &mPacked[index * mPackedStride], sizeof(xyz));
  return {xyz[0], xyz[1], xyz[2]};
}

void Mesh::DropPacked() {
  Unmap();
  mPacked = {};
  // Stride 0 means unpacked; a packed vertex has at least the 12 bytes of its position.
  mPackedStride = 0;
  mPackedCount = 0;
}

void Mesh::SetIndices(std::span<const uint32_t> indices, std::span<const SubMesh> subMeshes) {
  CheckedCount(std::ssize(subMeshes), MAX_SUB_MESHES);
  for (const SubMesh& part : subMeshes) {
    // Subtracting avoids a sum that could overflow, and the first test keeps the subtraction from
    // wrapping. Of 6 indices, a run of 3 from index 4 is refused, as 3 > 2.
    if (part.firstIndex > indices.size() || part.indexCount > indices.size() - part.firstIndex) {
      throw ArgumentException("A sub-mesh reaches beyond the mesh's indices");
    }
  }
  mIndices.assign(indices.begin(), indices.end());
  mSubMeshes.assign(subMeshes.begin(), subMeshes.end());
  if (subMeshes.empty()) {
    mSubMeshes.push_back({0, indices.size()});
  }
  // Palettes name runs of the old indices. Without palettes the bone boxes depend on the vertices
  // alone and stay valid.
  if (!mBonePalettes.empty()) {
    mBonePalettes.clear();
    mBoneBounds.clear();
  }
  MarkIndicesReplaced();
}

// Added vertices start with the defaults of Vertex and, if the mesh has weights, follow bone 0
// fully. The indices stay, so a mesh cut down to its highest index or below is no longer drawable.
void Mesh::SetPositions(const std::vector<Vector3>& positions) {
  DropPacked();
  mVertices.resize(CheckedCount(std::ssize(positions), MAX_VERTICES));
  mBoneWeights.resize(mBoneWeights.empty() ? 0 : positions.size());
  SetChannel(0, positions, [](Vertex& vertex, const Vector3& value) { vertex.position = value; });
  MarkVerticesReplaced();
}

void Mesh::SetNormals(const std::vector<Vector3>& normals) {
  SetChannel(VertexChannels::NORMAL, normals,
             [](Vertex& vertex, const Vector3& value) { vertex.normal = value; });
}

void Mesh::SetColors(const std::vector<Color>& colors) {
  SetChannel(VertexChannels::COLOR, colors,
             [](Vertex& vertex, const Color& value) { vertex.color = ToColor32(value); });
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
  // At() refuses a channel outside the table before it serves as a shift. Channel 2 gives uv2 and
  // the bit 8 << 2 = 32, which is UV2.
  const auto member = At(UV_MEMBERS, channel);
  SetChannel(VertexChannels::UV0 << channel, uvs, [member](Vertex& vertex, const Vector2& value) {
    vertex.*member = {value, 0, 0};
  });
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
  // Stores nothing: the call checks the length and has the vertices packed again with their
  // weights.
  SetChannel(0, weights, [](Vertex&, const BoneWeight&) {});
  mBoneWeights = std::move(weights);
  // With palettes, a weight's bone numbers count within a palette, so the old palettes need not
  // fit the new weights.
  mBonePalettes.clear();
  mBoneBounds.clear();
}

void Mesh::SetBonePalettes(std::vector<BonePalette> palettes) {
  for (const BonePalette& palette : palettes) {
    if (palette.firstIndex > mIndices.size() ||
        palette.indexCount > mIndices.size() - palette.firstIndex) {
      throw ArgumentException("a bone palette reaches beyond the indices");
    }
    CheckedCount(std::ssize(palette.bones), MAX_BONES);
  }
  mBonePalettes = std::move(palettes);
  mBoneBounds.clear();
}

void Mesh::SetTriangles(const std::vector<int>& triangles, int subMesh) {
  const size_t slot = CheckedCount(subMesh, std::min(mSubMeshes.size(), MAX_SUB_MESHES - 1));
  if (triangles.size() % 3 != 0) {
    throw ArgumentException("{} indices do not make whole triangles", triangles.size());
  }
  for (const int index : triangles) {
    At(mVertices, index);
  }
  std::vector<SubMesh> parts = mSubMeshes;
  parts.resize(std::max(parts.size(), slot + 1));
  // The runs are laid end to end again, as the new one may differ in length: {0, 3} and {3, 6}
  // with 6 indices for slot 0 become {0, 6} and {6, 6}. They go to a fresh vector because the kept
  // ones are still read from mIndices.
  std::vector<uint32_t> indices;
  for (size_t i = 0; i < parts.size(); ++i) {
    const size_t first = indices.size();
    if (i == slot) {
      indices.insert(indices.end(), triangles.begin(), triangles.end());
    } else {
      const auto kept = Indices().subspan(parts[i].firstIndex, parts[i].indexCount);
      indices.insert(indices.end(), kept.begin(), kept.end());
    }
    parts[i] = {first, indices.size() - first};
  }
  SetIndices(indices, parts);
}

std::vector<Vector3> Mesh::GetPositions() const {
  return GetChannel<Vector3>(0, &Vertex::position);
}

std::vector<Vector3> Mesh::GetNormals() const {
  return GetChannel<Vector3>(VertexChannels::NORMAL, &Vertex::normal);
}

std::vector<Color> Mesh::GetColors() const {
  return GetChannel<Color>(VertexChannels::COLOR,
                           [](const Vertex& vertex) { return ToColor(vertex.color); });
}

std::vector<Vector2> Mesh::GetUVs(int channel) const {
  const auto member = At(UV_MEMBERS, channel);
  return GetChannel<Vector2>(VertexChannels::UV0 << channel, member);
}

const Bounds& Mesh::GetBounds() const {
  if (mBoundsAreStale && !mBoundsAreFixed) {
    // Starting from the first vertex keeps the origin out of the box of a mesh that lies
    // elsewhere.
    Vector3 min = VertexCount() == 0 ? Vector3(0) : PositionAt(0);
    Vector3 max = min;
    for (size_t i = 0; i < VertexCount(); ++i) {
      min = glm::min(min, PositionAt(i));
      max = glm::max(max, PositionAt(i));
    }
    mBounds = Bounds::MinMax(min, max);
    mBoundsAreStale = false;
  }
  return mBounds;
}

void Mesh::SetBounds(const Bounds& bounds) {
  mBounds = bounds;
  mBoundsAreFixed = true;
}

void Mesh::RecalculateBounds() {
  mBoundsAreFixed = false;
  mBoundsAreStale = true;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(mVertices.size());
  // IsDrawable() counts packed vertices too, so the highest index is also compared with mVertices,
  // which is read below.
  const bool hasVertices = IsDrawable() && mHighestIndex < mVertices.size();
  for (size_t i = 0; hasVertices && i + 2 < mIndices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mVertices[mIndices[i + k]].position; };
    // Its length is twice the triangle's area, so larger triangles weigh more. Corners (0,0,0),
    // (0,1,0), (1,0,0) give (0,0,-1), the side from which they run clockwise.
    const Vector3 weighted = Cross(corner(1) - corner(0), corner(2) - corner(0));
    for (size_t k = 0; k < 3; ++k) {
      sums[mIndices[i + k]] += weighted;
    }
  }
  for (Vector3& sum : sums) {
    sum = Magnitude(sum) > 0 ? sum / Magnitude(sum) : UP;
  }
  SetNormals(sums);
}

// The result is kept until something clears it. It has at least MAX_BONES entries, so an empty
// list can only mean a stale one. A bone that moves no vertex has no box.
std::span<const std::optional<Bounds>> Mesh::BoneBounds() const {
  if (!mBoneBounds.empty()) {
    return mBoneBounds;
  }
  mBoneBounds.resize(std::max<size_t>(MAX_BONES, bindPoses.size()));
  // A vertex of a palette's run names bones of the palette.
  const auto reach = [this](size_t vertex, std::span<const uint32_t> palette) {
    const BoneWeight& weight = mBoneWeights[vertex];
    for (int k = 0; k < 4; ++k) {
      if (weight.weights[k] > 0) {
        const size_t local = weight.bones[k];
        // With the palette {7, 60}, local bone 1 is the mesh's bone 60. Numbers beyond the end
        // fall back to the last bone.
        const size_t bone = palette.empty() ? std::min<size_t>(local, MAX_BONES - 1)
                                            : palette[std::min(local, palette.size() - 1)];
        auto& bounds = mBoneBounds[std::min(bone, mBoneBounds.size() - 1)];
        bounds = bounds.value_or(Bounds{mVertices[vertex].position, {}});
        bounds->Encapsulate(mVertices[vertex].position);
      }
    }
  };
  if (mBonePalettes.empty()) {
    for (size_t i = 0; i < mBoneWeights.size(); ++i) {
      reach(i, {});
    }
  }
  for (const BonePalette& palette : mBonePalettes) {
    for (size_t i = palette.firstIndex; i < palette.firstIndex + palette.indexCount; ++i) {
      if (mIndices[i] < mBoneWeights.size()) {
        reach(mIndices[i], palette.bones);
      }
    }
  }
  return mBoneBounds;
}

GpuMesh& Mesh::OnDevice() {
  if (!mOnDevice) {
    mOnDevice = GraphicsDevice::Get().CreateMesh();
    mVerticesReplaced = mIndicesReplaced = true;
  }
  // Vertices written through the mapping need only be unmapped. This case must come first, as the
  // next would send the empty mPacked over them.
  if (mVerticesReplaced && mPackedStride > 0 && mPacked.empty() && mPackedCount > 0) {
    Unmap();
  } else if (mVerticesReplaced && mPackedStride > 0) {
    // An empty list given to a setter can take a bit from mChannels, while the packed bytes keep
    // the layout they were made with.
    const VertexPacker packer(mPackedChannels, false);
    mOnDevice->SetVertices(packer.Layout(), packer.Stride(), mPacked);
  } else if (mVerticesReplaced) {
    const VertexPacker packer(mChannels, !mBoneWeights.empty());
    mOnDevice->SetVertices(packer.Layout(), packer.Stride(), packer.Pack(mVertices, mBoneWeights));
  }
  if (mIndicesReplaced) {
    mOnDevice->SetIndices(mIndices);
  }
  mVerticesReplaced = mIndicesReplaced = false;
  return *mOnDevice;
}

void Mesh::OnDestroy() {
  // Dropped first, so that a later Unmap() does not reach for a device mesh that is gone.
  mMapped = {};
  mOnDevice.reset();
}

void Mesh::MarkVerticesReplaced() {
  mVerticesReplaced = true;
  mBoundsAreStale = true;
  mBoneBounds.clear();
}

// Must follow each change of mIndices. The highest index is found once here, which leaves
// IsDrawable() a plain comparison.
void Mesh::MarkIndicesReplaced() {
  mHighestIndex = mIndices.empty() ? 0 : std::ranges::max(mIndices);
  mIndicesReplaced = true;
}

}  // namespace gannet
