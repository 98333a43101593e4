/*
 * Keeps one mesh's vertices and triangle indices in GL buffers and draws ranges of them.
 * SetVertices records the layout in the vertex array object, SetIndices picks the index width, and
 * Draw relies on both. MapVertices and UnmapVertices rewrite vertices in place within the size
 * last set. Attributes missing from a layout read constants that SetAttributeDefaults sets for the
 * whole context.
 */
#include "platform/render/backend/gles/GlesMesh.h"

#include <algorithm>
#include <limits>

#include "platform/base/Scope.h"

namespace gannet::gles {
namespace {

constexpr GLuint Location(VertexAttribute attribute) {
  return static_cast<GLuint>(attribute);
}

constexpr std::size_t KEPT_SHORTS = 1 << 16;

// With a buffer bound, GL takes byte offsets in the form of pointers.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GlesMesh::GlesMesh() {
  glGenVertexArrays(1, &mArray);
  glGenBuffers(1, &mVertices);
  glGenBuffers(1, &mIndices);
}

GlesMesh::~GlesMesh() {
  glDeleteVertexArrays(1, &mArray);
  glDeleteBuffers(1, &mVertices);
  glDeleteBuffers(1, &mIndices);
}

void GlesMesh::SetVertices(std::span<const VertexElement> layout, int stride,
                           std::span<const std::byte> data) {
  glBindVertexArray(mArray);
  glBindBuffer(GL_ARRAY_BUFFER, mVertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(data), data.data(), GL_DYNAMIC_DRAW);
  mVertexBytes = std::ssize(data);
  // Attributes of an earlier layout must be switched off, or they would go on reading the buffer
  // by the old layout.
  for (GLuint location = 0; location <= Location(VertexAttribute::BoneWeights); ++location) {
    glDisableVertexAttribArray(location);
  }
  for (const VertexElement& element : layout) {
    const GLenum type = element.kind == VertexElement::Kind::Float ? GL_FLOAT : GL_UNSIGNED_BYTE;
    glEnableVertexAttribArray(Location(element.attribute));
    // Captures the buffer bound to GL_ARRAY_BUFFER, hence the bind above. UnitByte is normalised,
    // so 255 reads as 1.0; other bytes keep their value, 255.0.
    glVertexAttribPointer(Location(element.attribute), element.components, type,
                          element.kind == VertexElement::Kind::UnitByte, stride,
                          BufferOffset(element.offset));
  }
}

void GlesMesh::SetIndices(std::span<const std::uint32_t> indices) {
  // The index buffer's binding belongs to the bound vertex array, so another mesh's would be
  // changed without this.
  glBindVertexArray(mArray);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
  // A largest index of 65535 still fits; a single 65536 puts the whole mesh in 32 bits. An empty
  // list counts as short.
  const bool isShort = std::ranges::all_of(indices, [](std::uint32_t index) {
    return index <= std::numeric_limits<std::uint16_t>::max();
  });
  if (!isShort) {
    mIndexType = GL_UNSIGNED_INT;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
                 indices.data(), GL_DYNAMIC_DRAW);
    return;
  }
  std::vector<std::uint16_t>& shorts = Immortal<std::vector<std::uint16_t>>();
  shorts.assign(indices.begin(), indices.end());
  mIndexType = GL_UNSIGNED_SHORT;
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(shorts.size() * sizeof(std::uint16_t)), shorts.data(),
               GL_DYNAMIC_DRAW);
  // A mesh of many indices leaves no copy of that size behind.
  if (shorts.capacity() > KEPT_SHORTS) {
    shorts = {};
  }
}

// Returns an empty span when there are no vertices or the mapping fails; UnmapVertices belongs
// only after a span that isn't empty. The mesh must not be drawn in between.
std::span<std::byte> GlesMesh::MapVertices() {
  if (mVertexBytes == 0) {
    return {};
  }
  glBindBuffer(GL_ARRAY_BUFFER, mVertices);
  void* const bytes = glMapBufferRange(GL_ARRAY_BUFFER, 0, mVertexBytes, GL_MAP_WRITE_BIT);
  if (bytes == nullptr) {
    return {};
  }
  return {static_cast<std::byte*>(bytes), static_cast<std::size_t>(mVertexBytes)};
}

void GlesMesh::UnmapVertices() {
  glBindBuffer(GL_ARRAY_BUFFER, mVertices);
  glUnmapBuffer(GL_ARRAY_BUFFER);
}

void GlesMesh::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  glBindVertexArray(mArray);
  // GL wants the start in bytes: index 300 lies at byte 600 in 16 bits and at 1200 in 32 bits.
  const std::size_t size = mIndexType == GL_UNSIGNED_SHORT ? 2 : 4;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), mIndexType,
                 BufferOffset(firstIndex * size));
}

// These values belong to the context and not to a vertex array, so one call serves all meshes.
void GlesMesh::SetAttributeDefaults() {
  glVertexAttrib4f(Location(VertexAttribute::Normal), 0, 0, -1, 0);
  glVertexAttrib4f(Location(VertexAttribute::Tangent), 1, 0, 0, -1);
  glVertexAttrib4f(Location(VertexAttribute::Color), 1, 1, 1, 1);
  for (GLuint uv = Location(VertexAttribute::Uv0); uv <= Location(VertexAttribute::Uv3); ++uv) {
    glVertexAttrib4f(uv, 0, 0, 0, 0);
  }
}

}  // namespace gannet::gles
