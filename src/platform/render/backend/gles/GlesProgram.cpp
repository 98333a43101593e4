/*
 * Builds a GL program from one source text and feeds it a material's values. Build compiles the
 * text twice, once per stage, links it and hands the name to the constructor, which lists the
 * active uniforms. mUniforms and mSlots run in parallel: the first tells callers what to supply,
 * the second holds locations, texture units and the numbers last sent. Use expects its values in
 * that same order.
 */
#include "platform/render/backend/gles/GlesProgram.h"

#include <algorithm>

#include "platform/render/backend/gles/GlesTexture.h"

namespace gannet::gles {
namespace {

// The macros let one source serve both stages: VERTEX or FRAGMENT selects the code, and VARYING
// turns into out here and in there. The version has to be the first line, so sources must not
// bring their own.
constexpr const char* VERTEX_HEADER =
    "#version 300 es\n#define VERTEX\n#define VARYING out\nprecision highp float;\n"
    "precision highp int;\n";
constexpr const char* FRAGMENT_HEADER =
    "#version 300 es\n#define FRAGMENT\n#define VARYING in\nprecision highp float;\n"
    "precision highp int;\n";
constexpr GLsizei MESSAGE_SIZE = 1024;

// How many floats one element of a uniform holds; 0 for the types that materials cannot set.
int FloatCount(GLenum type) {
  switch (type) {
    case GL_FLOAT:
      return 1;
    case GL_FLOAT_VEC2:
      return 2;
    case GL_FLOAT_VEC3:
      return 3;
    case GL_FLOAT_VEC4:
      return 4;
    case GL_FLOAT_MAT4:
      return 16;
    default:
      return 0;
  }
}

void Send(GLint location, GLenum type, std::span<const float> numbers) {
  // Eight floats of a vec4 make a count of 2. The type must be one that FloatCount knows, or this
  // would divide by zero; the constructor leaves out the others, and Use sends textures another
  // way.
  const auto count = static_cast<GLsizei>(numbers.size() / FloatCount(type));
  switch (type) {
    case GL_FLOAT:
      return glUniform1fv(location, count, numbers.data());
    case GL_FLOAT_VEC2:
      return glUniform2fv(location, count, numbers.data());
    case GL_FLOAT_VEC3:
      return glUniform3fv(location, count, numbers.data());
    case GL_FLOAT_VEC4:
      return glUniform4fv(location, count, numbers.data());
    // Only GL_FLOAT_MAT4 is left here. Its 16 numbers go out untransposed, column by column.
    default:
      return glUniformMatrix4fv(location, count, GL_FALSE, numbers.data());
  }
}

bool AttachStage(GLuint program, GLenum stage, const char* header, const std::string& source,
                 std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const char* texts[] = {header, source.c_str()};
  glShaderSource(shader, 2, texts, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) {
    glAttachShader(program, shader);
  } else {
    // Starts empty, so the error is a valid string even without a log; longer logs are cut to fit.
    char message[MESSAGE_SIZE] = "";
    glGetShaderInfoLog(shader, MESSAGE_SIZE, nullptr, message);
    error = message;
  }
  // An attached shader is only marked here, and GL keeps it until the program lets go of it.
  glDeleteShader(shader);
  return compiled;
}

bool Link(GLuint program, std::string& error) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[MESSAGE_SIZE] = "";
    glGetProgramInfoLog(program, MESSAGE_SIZE, nullptr, message);
    error = message;
  }
  return linked;
}

}  // namespace

std::unique_ptr<GlesProgram> GlesProgram::Build(const std::string& source, std::string& error) {
  const GLuint name = glCreateProgram();
  // Stops at the first failure, so error holds that stage's message. On success the new object
  // owns the name; otherwise it is deleted and null returned.
  if (AttachStage(name, GL_VERTEX_SHADER, VERTEX_HEADER, source, error) &&
      AttachStage(name, GL_FRAGMENT_SHADER, FRAGMENT_HEADER, source, error) && Link(name, error)) {
    return std::make_unique<GlesProgram>(name);
  }
  glDeleteProgram(name);
  return nullptr;
}

GlesProgram::GlesProgram(GLuint name) : mName(name) {
  // The glUniform1i below acts on the program in use.
  glUseProgram(mName);
  GLint count = 0;
  glGetProgramiv(mName, GL_ACTIVE_UNIFORMS, &count);
  int nextUnit = 0;
  for (GLint index = 0; index < count; ++index) {
    char text[256] = "";
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(mName, index, sizeof text, nullptr, &length, &type, text);
    const GLint location = glGetUniformLocation(mName, text);
    const bool isTexture = type == GL_SAMPLER_2D;
    // Uniforms without a location, such as members of uniform blocks, and types that cannot be set
    // are left out of both lists.
    if (location < 0 || (!isTexture && FloatCount(type) == 0)) {
      continue;
    }
    const std::string_view uniformName = text;
    // GL reports arrays with a subscript, so "weights[0]" is listed as "weights"; a name without a
    // bracket stays whole.
    mUniforms.push_back({std::string(uniformName.substr(0, uniformName.find('['))), isTexture});
    // A vec4 array of 3 gets 12 floats, a texture none. The zeros match what GL gives uniforms at
    // linking.
    mSlots.push_back({location, type, nextUnit, std::vector<float>(length * FloatCount(type))});
    if (isTexture) {
      glUniform1i(location, nextUnit++);
    }
  }
}

GlesProgram::~GlesProgram() {
  glDeleteProgram(mName);
}

// Needs a value for each entry of Uniforms(), with a GlesTexture wherever one is a texture.
// Textures are bound again on each call, as other programs share the units.
void GlesProgram::Use(std::span<const UniformValue> values) {
  glUseProgram(mName);
  for (std::size_t index = 0; index < mSlots.size(); ++index) {
    const UniformValue& value = values[index];
    if (mUniforms[index].isTexture) {
      static_cast<GlesTexture*>(value.texture)->Bind(mSlots[index].textureUnit, value.sampling);
    } else {
      SetNumbers(mSlots[index], value.numbers);
    }
  }
}

// Missing numbers become 0 and surplus ones are ignored: {1, 2, 3} for a vec4 is sent as {1, 2, 3,
// 0}. The program must be in use. GL keeps uniforms per program, so the remembered values outlast
// a switch to another.
void GlesProgram::SetNumbers(Slot& slot, std::span<const float> numbers) {
  bool changed = false;
  for (std::size_t index = 0; index < slot.numbers.size(); ++index) {
    const float number = index < numbers.size() ? numbers[index] : 0.0f;
    changed |= slot.numbers[index] != number;
    slot.numbers[index] = number;
  }
  if (changed) {
    Send(slot.location, slot.type, slot.numbers);
  }
}

}  // namespace gannet::gles
