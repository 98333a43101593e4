#pragma once

#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/meshes/Vertex.h"
#include "platform/types/Object.h"

namespace gannet {

class GpuMesh;

// A run of a mesh's indices that one material draws.
struct SubMesh {
  size_t firstIndex = 0;
  size_t indexCount = 0;
};

// A run of a skinned mesh's indices that is drawn with bones of its own, for a skin of more bones
// than one draw can hold: bone k of its vertices is the mesh's bone `bones[k]`.
struct BonePalette {
  size_t firstIndex = 0;
  size_t indexCount = 0;
  std::vector<uint32_t> bones;  // at most MAX_BONES
};

// Triangles, clockwise from the front. The data stays in memory, unless AssignPacked is told to
// keep it on the device only, and only what has changed goes to the device at the next draw. A mesh
// with an index beyond its vertices is not drawn.
class Mesh final : public Asset {
public:
  static constexpr size_t MAX_VERTICES = size_t{1} << 21;
  static constexpr size_t MAX_SUB_MESHES = 256;

  Mesh();

  // Keeps its memory for the next filling.
  void Clear();

  // Replaces everything with one sub-mesh. `channels` has the bits of VertexChannels.
  void Assign(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
              unsigned channels);
  // The same, taking the vectors' contents without a copy; they are left with this mesh's old
  // memory, to be filled again.
  void Exchange(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, unsigned channels);

  // For changing vertices in place, which all go to the device again at the next draw.
  std::span<Vertex> EditVertices();

  // Replaces everything with one sub-mesh that is kept only as the device takes it: interleaved,
  // with the channels given and no others, in a fraction of the memory. Vertices() is then empty
  // until the next Assign or SetPositions. A canvas keeps its batches so. With `onDeviceOnly`
  // they go to the device at once and are kept nowhere else, and the bounds stay as they are then.
  void AssignPacked(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                    unsigned channels, bool onDeviceOnly = false);

  // Of a packed mesh: its vertices' bytes, PackedStride() to each with the position first, for
  // moving them in place. They go to the device at the next draw: where the device alone holds
  // them, they are the device's own, written straight. Empty where the device cannot give them.
  std::span<std::byte> EditPacked();
  int PackedStride() const { return mPackedStride; }

  // Replaces all indices, and drops the bone palettes. Without `subMeshes` they make one.
  void SetIndices(std::span<const uint32_t> indices, std::span<const SubMesh> subMeshes = {});

  // One channel at a time. The positions set the number of vertices; any other list must have that
  // length, or be empty to drop its channel.
  void SetPositions(const std::vector<Vector3>& positions);
  void SetNormals(const std::vector<Vector3>& normals);
  void SetColors(const std::vector<Color>& colors);
  void SetUVs(int channel, const std::vector<Vector2>& uvs);
  // Both drop the palettes.
  void SetBoneWeights(std::vector<BoneWeight> weights);
  // Raises for a run that is not among the indices, or a palette of more than MAX_BONES bones.
  void SetBonePalettes(std::vector<BonePalette> palettes);

  // Of one sub-mesh; one past the last adds it. Raises for an index that has no vertex.
  void SetTriangles(const std::vector<int>& triangles, int subMesh = 0);

  // Empty for a channel that it does not have.
  std::vector<Vector3> GetPositions() const;
  std::vector<Vector3> GetNormals() const;
  std::vector<Color> GetColors() const;
  std::vector<Vector2> GetUVs(int channel) const;
  std::vector<int> GetTriangles() const { return {mIndices.begin(), mIndices.end()}; }

  std::span<const Vertex> Vertices() const { return mVertices; }
  std::span<const uint32_t> Indices() const { return mIndices; }
  std::span<const SubMesh> SubMeshes() const { return mSubMeshes; }
  std::span<const BoneWeight> BoneWeights() const { return mBoneWeights; }
  // None when the vertices name the bind poses themselves, as they do for up to MAX_BONES bones.
  std::span<const BonePalette> BonePalettes() const { return mBonePalettes; }
  unsigned GetChannels() const { return mChannels; }
  int GetVertexCount() const { return static_cast<int>(VertexCount()); }
  int GetSubMeshCount() const { return static_cast<int>(mSubMeshes.size()); }

  // They follow the vertices, except from a `SetBounds` to the next `RecalculateBounds`.
  const Bounds& GetBounds() const;
  void SetBounds(const Bounds& bounds);
  void RecalculateBounds();

  void RecalculateNormals();
  // For each bone, at least MAX_BONES of them, the box around the vertices that it moves.
  std::span<const std::optional<Bounds>> BoneBounds() const;

  bool IsDrawable() const { return !mIndices.empty() && mHighestIndex < VertexCount(); }

  // For the pipeline: the device's copy, brought up to date.
  GpuMesh& OnDevice();

  // From mesh space to each bone's, for a skinned renderer.
  std::vector<Matrix4x4> bindPoses;

private:
  ~Mesh() override;
  void OnDestroy() override;

  template <class T, class Store>
  void SetChannel(unsigned channel, const std::vector<T>& values, Store store);
  template <class T, class Read>
  std::vector<T> GetChannel(unsigned channel, Read read) const;
  void MarkVerticesReplaced();
  void MarkIndicesReplaced();
  size_t VertexCount() const { return mPackedStride > 0 ? mPackedCount : mVertices.size(); }
  Vector3 PositionAt(size_t index) const;
  void DropPacked();
  void Unmap();

  std::vector<Vertex> mVertices;
  std::vector<std::byte> mPacked;  // in place of mVertices while the stride is not 0
  int mPackedStride = 0;
  unsigned mPackedChannels = 0;
  size_t mPackedCount = 0;
  std::span<std::byte> mMapped;  // the device's vertices, written since the last draw
  std::vector<uint32_t> mIndices;
  std::vector<SubMesh> mSubMeshes;
  std::vector<BoneWeight> mBoneWeights;
  std::vector<BonePalette> mBonePalettes;
  unsigned mChannels = 0;
  uint32_t mHighestIndex = 0;

  mutable Bounds mBounds;
  mutable std::vector<std::optional<Bounds>> mBoneBounds;  // empty while stale
  mutable bool mBoundsAreStale = false;
  bool mBoundsAreFixed = false;

  std::unique_ptr<GpuMesh> mOnDevice;
  bool mVerticesReplaced = true;
  bool mIndicesReplaced = true;
};

}  // namespace gannet
