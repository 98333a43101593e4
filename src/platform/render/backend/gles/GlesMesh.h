#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "platform/render/backend/GraphicsDevice.h"

namespace gannet::gles {

// A vertex array object with its two buffers. Indices that all fit in 16 bits are kept in 16 bits.
class GlesMesh final : public GpuMesh {
public:
  GlesMesh();
  GlesMesh(const GlesMesh&) = delete;
  GlesMesh& operator=(const GlesMesh&) = delete;
  ~GlesMesh() override;

  void SetVertices(std::span<const VertexElement> layout, int stride,
                   std::span<const std::byte> data) override;
  void SetIndices(std::span<const std::uint32_t> indices) override;
  std::span<std::byte> MapVertices() override;
  void UnmapVertices() override;

  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

  // Sets what shaders read from the attributes that a mesh leaves out.
  static void SetAttributeDefaults();

private:
  GLuint mArray = 0;
  GLuint mVertices = 0;
  GLuint mIndices = 0;
  GLsizeiptr mVertexBytes = 0;
  GLenum mIndexType = GL_UNSIGNED_INT;
};

}  // namespace gannet::gles
