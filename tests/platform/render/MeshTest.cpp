#include "platform/render/meshes/Mesh.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/Runtime.h"

namespace gannet {
namespace {

std::vector<Vertex> Triangle() {
  std::vector<Vertex> vertices(3);
  for (int i = 0; i < 3; ++i) {
    vertices[i].position = {i, i * 2, 0};
    vertices[i].uv0 = {0.5f, i, 0, 0};
  }
  return vertices;
}

// A packed mesh keeps no vertices of its own, yet counts, bounds and checks its indices as any
// other, moves its positions in place, and is an ordinary mesh again once assigned anew.
TEST(MeshTest, APackedMeshKeepsOnlyWhatTheDeviceTakes) {
  const test::Runtime runtime;
  const Ref<Mesh> mesh = Create<Mesh>();
  const std::vector<uint32_t> indices = {0, 1, 2};
  mesh->AssignPacked(Triangle(), indices, VertexChannels::COLOR | VertexChannels::UV0);
  EXPECT_TRUE(mesh->Vertices().empty());
  EXPECT_EQ(mesh->GetVertexCount(), 3);
  EXPECT_EQ(mesh->PackedStride(), 12 + 4 + 16);
  EXPECT_TRUE(mesh->IsDrawable());
  EXPECT_EQ(mesh->GetBounds().Max(), Vector3(2, 4, 0));

  const std::span<std::byte> packed = mesh->EditPacked();
  ASSERT_EQ(packed.size(), 3u * mesh->PackedStride());
  const float moved[] = {-5, 1, 3};
  std::memcpy(&packed[2 * mesh->PackedStride()], moved, sizeof(moved));
  EXPECT_EQ(mesh->GetBounds().Min(), Vector3(-5, 0, 0));
  EXPECT_EQ(mesh->GetBounds().Max(), Vector3(1, 2, 3));

  mesh->SetIndices(std::vector<uint32_t>{0, 1, 3});
  EXPECT_FALSE(mesh->IsDrawable());

  mesh->Assign(Triangle(), indices, VertexChannels::UV0);
  EXPECT_EQ(mesh->Vertices().size(), 3u);
  EXPECT_EQ(mesh->PackedStride(), 0);
  EXPECT_EQ(mesh->GetUVs(0)[2], Vector2(0.5f, 2));
  EXPECT_TRUE(mesh->IsDrawable());
}

}  // namespace
}  // namespace gannet
