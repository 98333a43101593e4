/*
 * Sends vertex streams through a GraphicMesh and checks that the same vertices and indices come
 * back. Quads builds a stream and lets a small function change its corners, and AreSame compares
 * the result byte by byte. A single mesh takes all the streams in turn, so whatever one leaves
 * behind would show up in the next.
 */
#include "platform/ui/graphics/GraphicMesh.h"

#include <gtest/gtest.h>

#include <cstring>

namespace gannet {
namespace {

// Bit for bit, so that a NaN compares equal to itself.
bool AreSame(std::span<const UIVertex> a, std::span<const UIVertex> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

VertexStream Quads(int count, void (*change)(UIVertex&, int)) {
  VertexStream stream;
  for (int i = 0; i < count; ++i) {
    std::array<UIVertex, 4> corners;
    for (int k = 0; k < 4; ++k) {
      // Red holds the quad's number and alpha the corner's, so swapped vertices are noticed.
      // Numbers above 255 would wrap in the cast; the largest count here is 70.
      corners[k] = MakeUIVertex({i * 10.0f + k, k * 2.5f},
                                {static_cast<uint8_t>(i), 20, 30, static_cast<uint8_t>(k)},
                                {0.25f * k, 1 - 0.25f * k});
      change(corners[k], k);
    }
    stream.AddQuad(corners);
  }
  return stream;
}

// Whatever the vertices hold, and however the triangles are made, the mesh gives back the same,
// after a mesh of another kind or size.
TEST(GraphicMeshTest, GivesBackWhatItWasGiven) {
  using Change = void (*)(UIVertex&, int);
  const std::pair<const char*, Change> cases[] = {
      {"plain", [](UIVertex&, int) {}},
      {"a third texture coordinate", [](UIVertex& v, int k) { v.uv0.z = k == 2 ? 0.5f : 0; }},
      {"a normal",
       [](UIVertex& v, int) {
         v.normal = {0, 1, 0};
       }},
      {"a tangent", [](UIVertex& v, int k) { v.tangent.w = k == 3 ? 1 : -1; }},
      {"a second UV",
       [](UIVertex& v, int k) {
         v.uv1 = {k, 0, 0, 0};
       }},
      {"a NaN in the last UV", [](UIVertex& v, int) { v.uv3.w = std::nanf(""); }},
  };
  GraphicMesh mesh;
  // Going from 3 quads to 1 and then to 70 makes the mesh shrink and grow between assignments.
  for (const int count : {3, 1, 70}) {
    for (const auto& [name, change] : cases) {
      const VertexStream stream = Quads(count, change);
      mesh.Assign(stream);
      const VertexStream back = mesh.ToStream();
      EXPECT_TRUE(AreSame(back.Vertices(), stream.Vertices())) << name << ", " << count;
      EXPECT_TRUE(std::ranges::equal(back.Indices(), stream.Indices())) << name << ", " << count;
      EXPECT_EQ(mesh.VertexCount(), 4u * count);
      EXPECT_EQ(mesh.PositionAt(5 % mesh.VertexCount()),
                stream.Vertices()[5 % stream.Vertices().size()].position);

      // Two vertices are there beforehand, so the mesh's own must start at index 2.
      std::vector<UIVertex> appended(2);
      mesh.AppendTo(appended);
      EXPECT_TRUE(AreSame(std::span(appended).subspan(2), stream.Vertices())) << name;
    }
  }

  VertexStream triangles;
  for (int i = 0; i < 4; ++i) {
    triangles.AddVertex(MakeUIVertex({i, i * i}, {1, 2, 3, 4}, {0, 0}));
  }
  // These triangles are made by hand and share vertices 1 and 2, so the indices 0 1 2 3 1 2 have
  // to survive as given.
  triangles.AddTriangle(0, 1, 2);
  triangles.AddTriangle(3, 1, 2);
  mesh.Assign(triangles);
  EXPECT_TRUE(std::ranges::equal(mesh.Indices(), triangles.Indices()));

  mesh.Assign(VertexStream());
  EXPECT_EQ(mesh.VertexCount(), 0u);
  EXPECT_TRUE(mesh.Indices().empty());
}

}  // namespace
}  // namespace gannet
