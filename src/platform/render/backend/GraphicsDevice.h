#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/materials/RenderState.h"
#include "platform/render/textures/Bitmap.h"
#include "platform/render/textures/Sampling.h"

namespace gannet {

// Alpha8 samples as white with that alpha; Rgb8 samples with an alpha of one.
enum class PixelFormat { Rgba8, Rgb8, Alpha8, DepthStencil };

// A texture in the device's memory; undefined until it is uploaded or cleared.
class GpuTexture {
public:
  virtual ~GpuTexture() = default;

  // Replaces whole rows; `pixels` starts at the first of them.
  virtual void Upload(int firstRow, int rowCount, const std::uint8_t* pixels) = 0;
};

// The inputs of a vertex shader, in the order of their locations.
enum class VertexAttribute {
  Position,
  Normal,
  Tangent,
  Color,
  Uv0,
  Uv1,
  Uv2,
  Uv3,
  BoneIndices,
  BoneWeights,
};

struct VertexElement {
  enum class Kind { Float, UnitByte, Byte };

  VertexAttribute attribute;
  Kind kind;
  int components;
  int offset;
};

// Interleaved vertices and triangle indices in the device's memory.
class GpuMesh {
public:
  virtual ~GpuMesh() = default;

  virtual void SetVertices(std::span<const VertexElement> layout, int stride,
                           std::span<const std::byte> data) = 0;
  virtual void SetIndices(std::span<const std::uint32_t> indices) = 0;
};

// A linked vertex and fragment shader.
class GpuProgram {
public:
  struct Uniform {
    std::string name;
    bool isTexture = false;
  };

  virtual ~GpuProgram() = default;

  virtual const std::vector<Uniform>& Uniforms() const = 0;
};

// The value of one uniform for one draw. Numbers that are not given are zero.
struct UniformValue {
  std::span<const float> numbers;
  GpuTexture* texture = nullptr;
  Sampling sampling;
};

struct DrawCall {
  GpuProgram& program;
  // One for each of the program's uniforms, in their order.
  std::span<const UniformValue> uniforms;
  RenderState state;
  GpuMesh& mesh;
  std::size_t firstIndex;
  std::size_t indexCount;
};

// All that the renderer asks of a graphics API. The process has one, made on first use.
class GraphicsDevice {
public:
  // Uses the window's context when one is current and an offscreen one otherwise. Throws when
  // the machine can give neither.
  static GraphicsDevice& Get();

  virtual ~GraphicsDevice() = default;

  virtual std::unique_ptr<GpuTexture> CreateTexture(int width, int height, PixelFormat format,
                                                    bool mipmaps) = 0;
  virtual std::unique_ptr<GpuMesh> CreateMesh() = 0;
  // `source` holds both stages, told apart by the macros VERTEX and FRAGMENT. Gives null and the
  // compiler's message when it does not build.
  virtual std::unique_ptr<GpuProgram> CreateProgram(const std::string& source,
                                                    std::string& error) = 0;

  // Directs Clear and Draw. Either texture may be null; two must have the same size.
  virtual void SetTarget(GpuTexture* color, GpuTexture* depth, const PixelRect& viewport) = 0;
  virtual void ClearColor(const std::array<float, 4>& color) = 0;
  virtual void ClearDepthAndStencil() = 0;
  virtual void Draw(const DrawCall& call) = 0;

  // These leave the target undefined.
  virtual void CopyDepth(GpuTexture& source, GpuTexture& destination) = 0;
  virtual Bitmap ReadPixels(GpuTexture& source, const PixelRect& area) = 0;
  virtual void CopyToWindow(GpuTexture& source, int windowWidth, int windowHeight) = 0;
};

}  // namespace gannet
