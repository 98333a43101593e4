#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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

  // Never the same for two textures of one process, as an address may be.
  const std::uint64_t id = ++sLastId;

private:
  static inline std::uint64_t sLastId = 0;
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
  // The vertices' bytes as the last SetVertices gave them, for writing in place until
  // UnmapVertices; empty if they cannot be had.
  virtual std::span<std::byte> MapVertices() = 0;
  virtual void UnmapVertices() = 0;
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
  // The call draws over the whole viewport, as a copy or a full-screen effect does.
  bool coversViewport = false;
};

// Pixels that clears and copies have covered since the device was made: the work of full-screen
// passes, which a frame should ask for as seldom as it can.
struct PassPixels {
  int64_t cleared = 0;
  int64_t copied = 0;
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

  // The window's framebuffer, standing in for a texture of its size. It has a depth and stencil
  // buffer of its own, so the target takes no depth texture with it. It cannot be sampled; Copy
  // reads it.
  virtual std::unique_ptr<GpuTexture> CreateWindowTarget(int width, int height) = 0;

  // Directs Clear and Draw. Either texture may be null; two must have the same size. With the
  // window, the depth texture is ignored.
  virtual void SetTarget(GpuTexture* color, GpuTexture* depth, const PixelRect& viewport) = 0;
  // Of the viewport: the colour when one is given, and depth and stencil when asked. A clear waits
  // for the next use of the target, so that clears in a row become one; depth and stencil that
  // nothing has written since their last clear are not cleared again.
  virtual void Clear(const std::optional<std::array<float, 4>>& color, bool depthAndStencil) = 0;
  virtual void Draw(const DrawCall& call) = 0;

  // These leave the target undefined.
  virtual void CopyDepth(GpuTexture& source, GpuTexture& destination) = 0;
  virtual Bitmap ReadPixels(GpuTexture& source, const PixelRect& area) = 0;
  // The colours of an area into an area of another texture, filtered when their sizes differ.
  virtual void Copy(GpuTexture& source, const PixelRect& from, GpuTexture& destination,
                    const PixelRect& to) = 0;
  // Carries out what waits, before the window shows the frame.
  virtual void Flush() = 0;

  virtual PassPixels CountPassPixels() const = 0;
};

}  // namespace gannet
