#include "platform/render/backend/gles/GlesDevice.h"

#include "platform/render/backend/gles/EglContext.h"
#include "platform/render/backend/gles/GlesMesh.h"
#include "platform/render/backend/gles/GlesProgram.h"
#include "platform/render/backend/gles/GlesTexture.h"

namespace gannet {

GraphicsDevice& GraphicsDevice::Get() {
  // Never destroyed: at exit the context may be gone before static objects are.
  static GraphicsDevice* const device = [] {
    gles::EnsureContext();
    return new gles::GlesDevice();
  }();
  return *device;
}

namespace gles {
namespace {

GLenum ToGl(BlendMode mode) {
  constexpr GLenum MODES[] = {GL_ZERO,
                              GL_ONE,
                              GL_DST_COLOR,
                              GL_SRC_COLOR,
                              GL_ONE_MINUS_DST_COLOR,
                              GL_SRC_ALPHA,
                              GL_ONE_MINUS_SRC_COLOR,
                              GL_DST_ALPHA,
                              GL_ONE_MINUS_DST_ALPHA,
                              GL_SRC_ALPHA_SATURATE,
                              GL_ONE_MINUS_SRC_ALPHA};
  return MODES[static_cast<int>(mode)];
}

GLenum ToGl(CompareFunction function) {
  constexpr GLenum FUNCTIONS[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                  GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  return FUNCTIONS[static_cast<int>(function)];
}

GLenum ToGl(StencilOp operation) {
  constexpr GLenum OPERATIONS[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
  return OPERATIONS[static_cast<int>(operation)];
}

void Switch(GLenum capability, bool on) {
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

void ApplyBlend(const BlendState& blend) {
  Switch(GL_BLEND, blend != BlendState{});
  glBlendFuncSeparate(ToGl(blend.sourceColor), ToGl(blend.destinationColor),
                      ToGl(blend.sourceAlpha), ToGl(blend.destinationAlpha));
}

void ApplyStencil(const StencilState& stencil) {
  Switch(GL_STENCIL_TEST, stencil.compare != CompareFunction::Disabled);
  glStencilFunc(ToGl(stencil.compare), stencil.reference, stencil.readMask);
  glStencilOp(GL_KEEP, GL_KEEP, ToGl(stencil.pass));
  glStencilMask(stencil.writeMask);
}

GlesTexture& Own(GpuTexture& texture) {
  return static_cast<GlesTexture&>(texture);
}

void Attach(GLenum target, GLuint framebuffer, GpuTexture* color, GpuTexture* depth) {
  glBindFramebuffer(target, framebuffer);
  glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         color ? Own(*color).Name() : 0, 0);
  glFramebufferTexture2D(target, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                         depth ? Own(*depth).Name() : 0, 0);
}

}  // namespace

GlesDevice::GlesDevice() {
  glGenFramebuffers(1, &mDrawFramebuffer);
  glGenFramebuffers(1, &mReadFramebuffer);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glFrontFace(GL_CW);
  glDisable(GL_DITHER);
  glEnable(GL_SCISSOR_TEST);
  GlesMesh::SetAttributeDefaults();
}

std::unique_ptr<GpuTexture> GlesDevice::CreateTexture(int width, int height, PixelFormat format,
                                                      bool mipmaps) {
  return std::make_unique<GlesTexture>(width, height, format, mipmaps);
}

std::unique_ptr<GpuMesh> GlesDevice::CreateMesh() {
  return std::make_unique<GlesMesh>();
}

std::unique_ptr<GpuProgram> GlesDevice::CreateProgram(const std::string& source,
                                                      std::string& error) {
  return GlesProgram::Build(source, error);
}

void GlesDevice::SetTarget(GpuTexture* color, GpuTexture* depth, const PixelRect& viewport) {
  Attach(GL_DRAW_FRAMEBUFFER, mDrawFramebuffer, color, depth);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

void GlesDevice::ClearColor(const std::array<float, 4>& color) {
  // Clearing obeys the write masks.
  Apply({});
  glClearColor(color[0], color[1], color[2], color[3]);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlesDevice::ClearDepthAndStencil() {
  Apply({});
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlesDevice::Draw(const DrawCall& call) {
  Apply(call.state);
  static_cast<GlesProgram&>(call.program).Use(call.uniforms);
  static_cast<GlesMesh&>(call.mesh).Draw(call.firstIndex, call.indexCount);
}

void GlesDevice::CopyDepth(GpuTexture& source, GpuTexture& destination) {
  const int width = Own(source).Width();
  const int height = Own(source).Height();
  ReadFrom(nullptr, &source);
  SetTarget(nullptr, &destination, {0, 0, width, height});
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

Bitmap GlesDevice::ReadPixels(GpuTexture& source, const PixelRect& area) {
  Bitmap bitmap{area.width, area.height, {}};
  bitmap.pixels.resize(std::size_t{4} * area.width * area.height);
  ReadFrom(&source, nullptr);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  return bitmap;
}

void GlesDevice::CopyToWindow(GpuTexture& source, int windowWidth, int windowHeight) {
  ReadFrom(&source, nullptr);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glScissor(0, 0, windowWidth, windowHeight);
  glBlitFramebuffer(0, 0, Own(source).Width(), Own(source).Height(), 0, 0, windowWidth,
                    windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void GlesDevice::ReadFrom(GpuTexture* color, GpuTexture* depth) {
  Attach(GL_READ_FRAMEBUFFER, mReadFramebuffer, color, depth);
}

void GlesDevice::Apply(const RenderState& state) {
  if (!mState || mState->blend != state.blend) {
    ApplyBlend(state.blend);
  }
  if (!mState || mState->stencil != state.stencil) {
    ApplyStencil(state.stencil);
  }
  if (!mState || mState->cull != state.cull) {
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  }
  if (!mState || mState->depthTest != state.depthTest || mState->depthWrite != state.depthWrite) {
    Switch(GL_DEPTH_TEST, state.depthTest != CompareFunction::Disabled);
    glDepthFunc(ToGl(state.depthTest));
    glDepthMask(state.depthWrite);
  }
  if (!mState || mState->colorWrite != state.colorWrite) {
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
  }
  mState = state;
}

}  // namespace gles
}  // namespace gannet
