/*
 * Builds the basic shapes by name. A table pairs each name with its build function and a slot for
 * the mesh, which SharedAsset() is given along with the way to make it. Flat shapes are put
 * together from AddFace(), while the sphere lays out its own grid.
 */
#include "platform/render/meshes/Primitives.h"

#include "platform/render/SharedAsset.h"
#include "platform/render/meshes/MeshBuilder.h"

namespace gannet {
namespace {

constexpr Color32 WHITE{255, 255, 255, 255};

void AddFace(MeshBuilder& builder, const Vector3& normal, const Vector3& up, float size,
             float distance) {
  // The cross product is the viewer's right: (0,0,-1) with up (0,1,0) gives (1,0,0). AddQuad()
  // takes half sides, hence the 0.5.
  builder.AddQuad(normal * distance, Cross(normal, up) * size * 0.5f, up * size * 0.5f,
                  {0, 0, 1, 1}, WHITE);
  for (Vertex& vertex : std::span(builder.vertices).last(4)) {
    vertex.normal = normal;
  }
}

void BuildQuad(MeshBuilder& builder) {
  AddFace(builder, -FORWARD, UP, 1, 0);
}

void BuildPlane(MeshBuilder& builder) {
  AddFace(builder, UP, FORWARD, 10, 0);
}

void BuildCube(MeshBuilder& builder) {
  for (const Vector3& normal : {RIGHT, -RIGHT, UP, -UP, FORWARD, -FORWARD}) {
    // `up` must not be parallel to the normal, or the cross product is zero and the face
    // collapses. Half the side as distance makes the faces meet.
    AddFace(builder, normal, normal.y == 0 ? UP : FORWARD, 1, 0.5f);
  }
}

void BuildSphere(MeshBuilder& builder) {
  constexpr uint32_t RINGS = 16;
  constexpr uint32_t SEGMENTS = 24;
  for (uint32_t ring = 0; ring <= RINGS; ++ring) {
    // The last column repeats the places of the first with u = 1 instead of 0, so that a texture
    // closes round the sphere. That makes 17 rows of 25 vertices.
    for (uint32_t segment = 0; segment <= SEGMENTS; ++segment) {
      const Vector2 uv = Vector2(segment, ring) / Vector2(SEGMENTS, RINGS);
      const Vector3 normal = FromEuler({90 - 180 * uv.y, -360 * uv.x, 0}) * FORWARD;
      builder.AddVertex(normal * 0.5f, uv, WHITE);
      builder.vertices.back().normal = normal;
      if (ring < RINGS && segment < SEGMENTS) {
        // A row has 25 vertices: ring 1, segment 2 is vertex 27, and 52 is its neighbour in the
        // next row.
        const uint32_t here = ring * (SEGMENTS + 1) + segment;
        const uint32_t above = here + SEGMENTS + 1;
        builder.indices.insert(builder.indices.end(),
                               {here, above, above + 1, above + 1, here + 1, here});
      }
    }
  }
}

struct Primitive {
  std::string_view name;
  void (*build)(MeshBuilder&);
  Ref<Mesh> mesh = nullptr;
};

}  // namespace

Ref<Mesh> FindPrimitiveMesh(std::string_view name) {
  static Primitive primitives[] = {
      {"Quad", BuildQuad}, {"Plane", BuildPlane}, {"Cube", BuildCube}, {"Sphere", BuildSphere}};
  Primitive* const found = std::ranges::find(primitives, name, &Primitive::name);
  if (found == std::end(primitives)) {
    return nullptr;
  }
  return &SharedAsset(found->mesh, name, [found] {
    MeshBuilder builder;
    found->build(builder);
    const Ref<Mesh> mesh = Create<Mesh>();
    // Without COLOR the shader reads the default of Vertex, which is white as well.
    builder.Fill(*mesh, VertexChannels::NORMAL | VertexChannels::UV0);
    return mesh;
  });
}

}  // namespace gannet
