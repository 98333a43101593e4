/*
 * Stores a finished mesh in as little memory as its contents allow and turns it back into full
 * vertices on demand. Assign picks between two forms: plain vertices with position, colour and two
 * texture coordinates, or complete ones if a single vertex needs more. mFull is set only for the
 * second form, and AppendTo reads that to choose its source. Index lists are immutable, so meshes
 * made of a few quads can share them.
 */
#include "platform/ui/graphics/GraphicMesh.h"

#include <algorithm>

#include "platform/base/Scope.h"

namespace gannet {

// AllPositions gives the vertices themselves: each begins with its position.
static_assert(offsetof(UIVertex, position) == 0);

namespace {

bool IsPlain(const UIVertex& vertex) {
  // Everything the plain form drops must hold the value that AppendTo puts back, or the mesh would
  // change by being stored.
  static const UIVertex DEFAULTS;
  return vertex.normal == DEFAULTS.normal && vertex.tangent == DEFAULTS.tangent &&
         vertex.uv0.z == 0 && vertex.uv0.w == 0 && vertex.uv1 == DEFAULTS.uv1 &&
         vertex.uv2 == DEFAULTS.uv2 && vertex.uv3 == DEFAULTS.uv3;
}

// Gives up memory held for a much larger mesh, then copies.
template <class T, class From>
void Fill(std::vector<T>& list, const From& from) {
  // For 400 vertices, a capacity of 1000 is given up, since it exceeds 800, while one of 800 is
  // kept.
  if (list.capacity() > 2 * from.size()) {
    list = {};
  }
  list.assign(from.begin(), from.end());
}

// Two triangles to each four vertices, as VertexStream::AddQuad makes them.
bool AreQuads(std::span<const uint32_t> indices) {
  constexpr uint32_t CORNERS[] = {0, 1, 2, 2, 3, 0};
  if (indices.empty() || indices.size() % 6 != 0) {
    return false;
  }
  for (size_t i = 0; i < indices.size(); ++i) {
    // The second quad, at i from 6 to 11, must read 4, 5, 6, 6, 7, 4.
    if (indices[i] != static_cast<uint32_t>(i / 6 * 4) + CORNERS[i % 6]) {
      return false;
    }
  }
  return true;
}

// The indices of up to this many quads are made once and shared.
constexpr size_t SHARED_QUADS = 64;

std::shared_ptr<const std::vector<uint32_t>> ListOf(std::span<const uint32_t> indices) {
  using List = std::shared_ptr<const std::vector<uint32_t>>;
  struct QuadLists : std::vector<List> {};
  const size_t quads = indices.size() / 6;
  if (quads == 0 || quads > SHARED_QUADS || !AreQuads(indices)) {
    return indices.empty()
               ? nullptr
               : std::make_shared<const std::vector<uint32_t>>(indices.begin(), indices.end());
  }
  std::vector<List>& lists = Immortal<QuadLists>();
  // One place more than the limit, so that the number of quads is itself the index. After the
  // first call this changes nothing.
  lists.resize(SHARED_QUADS + 1);
  if (!lists[quads]) {
    lists[quads] = std::make_shared<const std::vector<uint32_t>>(indices.begin(), indices.end());
  }
  return lists[quads];
}

}  // namespace

void GraphicMesh::Assign(const VertexStream& stream) {
  const std::span<const UIVertex> vertices = stream.Vertices();
  const std::span<const uint32_t> indices = stream.Indices();
  // A rebuild that only moves or recolours vertices keeps its list.
  if (!mIndices || !std::ranges::equal(*mIndices, indices)) {
    mIndices = ListOf(indices);
  }
  if (!std::ranges::all_of(vertices, IsPlain)) {
    mPlain = {};
    // The existing vector is kept if there is one, so that Fill can reuse its memory.
    mFull = mFull ? std::move(mFull) : std::make_unique<std::vector<UIVertex>>();
    Fill(*mFull, vertices);
    return;
  }
  mFull.reset();
  if (mPlain.capacity() > 2 * vertices.size()) {
    mPlain = {};
  }
  mPlain.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    mPlain[i] = {vertices[i].position, vertices[i].color, vertices[i].uv0};
  }
}

void GraphicMesh::AppendTo(std::vector<UIVertex>& vertices) const {
  if (mFull) {
    vertices.insert(vertices.end(), mFull->begin(), mFull->end());
    return;
  }
  static const UIVertex DEFAULTS;
  const size_t first = vertices.size();
  // Adds after what the list already holds, with the defaults supplying the parts that the plain
  // form left out.
  vertices.resize(first + mPlain.size(), DEFAULTS);
  for (size_t i = 0; i < mPlain.size(); ++i) {
    UIVertex& vertex = vertices[first + i];
    vertex.position = mPlain[i].position;
    vertex.color = mPlain[i].color;
    vertex.uv0 = Vector4(mPlain[i].uv, 0, 0);
  }
}

VertexStream GraphicMesh::ToStream() const {
  std::vector<UIVertex> vertices;
  AppendTo(vertices);
  VertexStream stream;
  for (const UIVertex& vertex : vertices) {
    stream.AddVertex(vertex);
  }
  const std::span<const uint32_t> indices = Indices();
  // One or two indices left over at the end make no triangle and are skipped.
  for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
    stream.AddTriangle(static_cast<int>(indices[i]), static_cast<int>(indices[i + 1]),
                       static_cast<int>(indices[i + 2]));
  }
  return stream;
}

}  // namespace gannet
