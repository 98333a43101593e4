#pragma once

#include <GLES3/gl3.h>

#include "platform/render/backend/GraphicsDevice.h"

namespace gannet::gles {

// A linked GL program. It remembers its uniforms' values, so that only changes reach the driver.
class GlesProgram final : public GpuProgram {
public:
  static std::unique_ptr<GlesProgram> Build(const std::string& source, std::string& error);

  // Takes over a linked program.
  explicit GlesProgram(GLuint name);
  GlesProgram(const GlesProgram&) = delete;
  GlesProgram& operator=(const GlesProgram&) = delete;
  ~GlesProgram() override;

  const std::vector<Uniform>& Uniforms() const override { return mUniforms; }

  void Use(std::span<const UniformValue> values);

private:
  struct Slot {
    GLint location;
    GLenum type;
    int textureUnit;
    // What the program holds now; zeros after linking.
    std::vector<float> numbers;
  };

  static void SetNumbers(Slot& slot, std::span<const float> numbers);

  GLuint mName;
  std::vector<Uniform> mUniforms;
  std::vector<Slot> mSlots;
};

}  // namespace gannet::gles
