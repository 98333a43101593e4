#include "platform/render/backend/gles/GlesMesh.h"

namespace gannet::gles {
namespace {

constexpr GLuint Location(VertexAttribute attribute) {
  return static_cast<GLuint>(attribute);
}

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
  for (GLuint location = 0; location <= Location(VertexAttribute::BoneWeights); ++location) {
    glDisableVertexAttribArray(location);
  }
  for (const VertexElement& element : layout) {
    const GLenum type = element.kind == VertexElement::Kind::Float ? GL_FLOAT : GL_UNSIGNED_BYTE;
    glEnableVertexAttribArray(Location(element.attribute));
    glVertexAttribPointer(Location(element.attribute), element.components, type,
                          element.kind == VertexElement::Kind::UnitByte, stride,
                          BufferOffset(element.offset));
  }
}

void GlesMesh::SetIndices(std::span<const std::uint32_t> indices) {
  glBindVertexArray(mArray);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
               indices.data(), GL_DYNAMIC_DRAW);
}

void GlesMesh::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  glBindVertexArray(mArray);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

void GlesMesh::SetAttributeDefaults() {
  glVertexAttrib4f(Location(VertexAttribute::Normal), 0, 0, -1, 0);
  glVertexAttrib4f(Location(VertexAttribute::Tangent), 1, 0, 0, -1);
  glVertexAttrib4f(Location(VertexAttribute::Color), 1, 1, 1, 1);
  for (GLuint uv = Location(VertexAttribute::Uv0); uv <= Location(VertexAttribute::Uv3); ++uv) {
    glVertexAttrib4f(uv, 0, 0, 0, 0);
  }
}

}  // namespace gannet::gles
