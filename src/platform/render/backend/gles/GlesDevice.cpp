/*
 * Carries out drawing on OpenGL ES 3 while sparing the driver work it can avoid. SetTarget picks
 * what is drawn to, Clear only notes what to clear, and the note is carried out by ClearWhatWaits
 * before the next draw, copy, read or flush, or when a noted buffer leaves the target. Draw then
 * sends changed render state through Apply, lets the program set its uniforms and has the mesh
 * issue the triangles. The cached state, the target's ids, the waiting clear and the area of
 * cleared depth must all keep in step with GL, so their order of update matters.
 */
#include "platform/render/backend/gles/GlesDevice.h"

#include <cstring>
#include <utility>

#include "platform/base/Exception.h"
#include "platform/render/backend/gles/EglContext.h"
#include "platform/render/backend/gles/GlesMesh.h"
#include "platform/render/backend/gles/GlesProgram.h"
#include "platform/render/backend/gles/GlesTexture.h"

namespace gannet {

// The static is set up once, on the first call. If EnsureContext throws, it stays unset and the
// next call tries again.
GraphicsDevice& GraphicsDevice::Get() {
  // Never destroyed: at exit the context may be gone before static objects are.
  static GraphicsDevice* const device = [] {
    // The constructor already makes GL calls, so the context has to come first.
    gles::EnsureContext();
    return new gles::GlesDevice();
  }();
  return *device;
}

namespace gles {
namespace {

// The table is indexed by the enum's value, unchecked, so its order must follow BlendMode: value 5
// gives GL_SRC_ALPHA and value 10 gives GL_ONE_MINUS_SRC_ALPHA.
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
  // The first and last entries both give GL_ALWAYS, so a value of 0 still yields a function that
  // GL accepts.
  constexpr GLenum FUNCTIONS[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                  GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  return FUNCTIONS[static_cast<int>(function)];
}

GLenum ToGl(StencilOp operation) {
  // GL_INCR and GL_DECR stop at the ends of the stencil range instead of wrapping round.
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
  // A default BlendState means no blending; the factors are sent all the same.
  Switch(GL_BLEND, blend != BlendState{});
  glBlendFuncSeparate(ToGl(blend.sourceColor), ToGl(blend.destinationColor),
                      ToGl(blend.sourceAlpha), ToGl(blend.destinationAlpha));
}

void ApplyStencil(const StencilState& stencil) {
  Switch(GL_STENCIL_TEST, stencil.compare != CompareFunction::Disabled);
  glStencilFunc(ToGl(stencil.compare), stencil.reference, stencil.readMask);
  glStencilOp(GL_KEEP, GL_KEEP, ToGl(stencil.pass));
  // Set even when the test is off, because clearing the stencil buffer obeys this mask.
  glStencilMask(stencil.writeMask);
}

// The window's framebuffer, which GL knows as framebuffer 0.
class WindowTarget final : public GpuTexture {
public:
  WindowTarget(int width, int height) : width(width), height(height) {}

  void Upload(int, int, const std::uint8_t*) override {
    throw InvalidOperationException("The window cannot be uploaded to");
  }

  const int width;
  const int height;
};

// Null gives false, so callers may pass a missing texture.
bool IsWindow(const GpuTexture* texture) {
  return dynamic_cast<const WindowTarget*>(texture) != nullptr;
}

// The cast is unchecked: rule out the window with IsWindow first.
GlesTexture& Own(GpuTexture& texture) {
  return static_cast<GlesTexture&>(texture);
}

PixelRect WholeOf(GpuTexture& texture) {
  if (const auto* window = dynamic_cast<const WindowTarget*>(&texture)) {
    return {0, 0, window->width, window->height};
  }
  return {0, 0, Own(texture).Width(), Own(texture).Height()};
}

// Binds the framebuffer that stands for the pair of textures. The window brings its own depth and
// stencil, so the depth argument is ignored with it. A null texture attaches name 0, which
// detaches whatever an earlier call left on the shared framebuffer.
void Attach(GLenum target, GLuint framebuffer, GpuTexture* color, GpuTexture* depth) {
  if (IsWindow(color)) {
    glBindFramebuffer(target, 0);
    return;
  }
  glBindFramebuffer(target, framebuffer);
  glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         color ? Own(*color).Name() : 0, 0);
  glFramebufferTexture2D(target, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                         depth ? Own(*depth).Name() : 0, 0);
}

// Sums are made in 64 bits so that a position plus a size cannot overflow. Edges may touch: an
// outer {0, 0, 100, 50} holds an inner {10, 10, 90, 40}, as 10 + 90 is 100, but not one of width
// 91.
bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         int64_t{inner.x} + inner.width <= int64_t{outer.x} + outer.width &&
         int64_t{inner.y} + inner.height <= int64_t{outer.y} + outer.height;
}

int64_t Area(const PixelRect& area) {
  return area.IsEmpty() ? 0 : int64_t{area.width} * area.height;
}

// With the depth test off GL writes no depth, whatever depthWrite says. For the stencil only the
// pass operation counts, since ApplyStencil keeps the value on either failure.
bool WritesDepthOrStencil(const RenderState& state) {
  const StencilState& stencil = state.stencil;
  return (state.depthTest != CompareFunction::Disabled && state.depthWrite) ||
         (stencil.compare != CompareFunction::Disabled && stencil.writeMask != 0 &&
          stencil.pass != StencilOp::Keep);
}

// About 2,000 triangles: more parts cost the rasteriser more loads of its tiles.
constexpr std::size_t INDICES_PER_PART = 6000;

}  // namespace

GlesDevice::GlesDevice() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // These are Mesa's rasterisers in software. The null check comes first because strstr must not
  // be given null.
  mSendsInParts = renderer != nullptr && (std::strstr(renderer, "llvmpipe") != nullptr ||
                                          std::strstr(renderer, "softpipe") != nullptr);
  glGenFramebuffers(1, &mDrawFramebuffer);
  glGenFramebuffers(1, &mReadFramebuffer);
  // Rows of pixels are packed without padding: five one-byte pixels take 5 bytes, where GL's
  // default alignment of 4 would step 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glFrontFace(GL_CW);
  glDisable(GL_DITHER);
  // Stays on for good. SetTarget moves the rectangle with the viewport, which also confines clears
  // and blits to it.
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

std::unique_ptr<GpuTexture> GlesDevice::CreateWindowTarget(int width, int height) {
  return std::make_unique<WindowTarget>(width, height);
}

void GlesDevice::SetTarget(GpuTexture* color, GpuTexture* depth, const PixelRect& viewport) {
  const std::uint64_t colorId = color ? color->id : 0;
  // Window depth goes by the window's own id, so moving from the window to a texture counts as a
  // change of depth as well.
  const std::uint64_t depthId = IsWindow(color) ? colorId : depth ? depth->id : 0;
  // A clear that waits keeps only while what it clears stays attached.
  if (mWaiting && ((colorId != mColor && mWaiting->color) ||
                   (depthId != mDepth && mWaiting->depthAndStencil))) {
    // Must run before Attach, while the old textures are still bound. A waiting clear of colour
    // alone outlives a change of depth alone.
    ClearWhatWaits();
  }
  // What was known about cleared depth belonged to the previous buffer.
  if (depthId != mDepth) {
    mClearDepth.reset();
  }
  mColor = colorId;
  mDepth = depthId;
  mViewport = viewport;
  Attach(GL_DRAW_FRAMEBUFFER, mDrawFramebuffer, color, depth);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

void GlesDevice::Clear(const std::optional<std::array<float, 4>>& color, bool depthAndStencil) {
  const bool clearsColor = color && mColor != 0;
  // Depth that still holds cleared values over the whole viewport is not cleared again.
  const bool clearsDepth =
      depthAndStencil && mDepth != 0 && !(mClearDepth && Contains(*mClearDepth, mViewport));
  if ((!clearsColor && !clearsDepth) || mViewport.IsEmpty()) {
    return;
  }
  // One waiting clear has one area. Clears of the same area merge into a single glClear, a later
  // colour replacing an earlier one.
  if (mWaiting && mWaiting->area != mViewport) {
    ClearWhatWaits();
  }
  if (!mWaiting) {
    mWaiting = WaitingClear{mViewport};
  }
  if (clearsColor) {
    mWaiting->color = color;
  }
  if (clearsDepth) {
    mWaiting->depthAndStencil = true;
    // Recorded before GL has cleared anything, which holds because Draw and the copies carry out
    // the waiting clear first.
    mClearDepth = mViewport;
  }
}

void GlesDevice::Draw(const DrawCall& call) {
  ClearWhatWaits();
  // Comes before the test below is chosen, so a draw that writes depth or stencil never counts the
  // depth as clear.
  if (WritesDepthOrStencil(call.state)) {
    mClearDepth.reset();
  }
  if (call.coversViewport) {
    mPassPixels.copied += Area(mViewport);
  }
  // A test that every pixel passes is left out, which a rasteriser in software would pay for in
  // each pixel: one that writes nothing and lets all through, or lets through whatever is not
  // beyond the far plane while the depth there is still that of a clear. So UI drawn over a cleared
  // depth buffer reads no depth.
  RenderState state = call.state;
  const bool depthIsClear = mClearDepth && Contains(*mClearDepth, mViewport);
  if (!state.depthWrite && (state.depthTest == CompareFunction::Always ||
                            (state.depthTest == CompareFunction::LessEqual && depthIsClear))) {
    state.depthTest = CompareFunction::Disabled;
  }
  Apply(state);
  static_cast<GlesProgram&>(call.program).Use(call.uniforms);
  static_cast<GlesMesh&>(call.mesh).Draw(call.firstIndex, call.indexCount);
  // On a rasteriser in software this thread bins the triangles, and its threads fill them in only
  // once the draws are sent on: at the present, unless sooner. Sent in parts, they fill in one part
  // while the next is binned. A tiling GPU would have to store and load its tiles for each part,
  // so nothing is sent early there.
  if (mSendsInParts && (mIndicesUnsent += call.indexCount) >= INDICES_PER_PART) {
    glFlush();
    mIndicesUnsent = 0;
  }
}

void GlesDevice::CopyDepth(GpuTexture& source, GpuTexture& destination) {
  // A clear still waiting may be for the source, so it has to land before the source is read.
  ClearWhatWaits();
  const PixelRect whole = WholeOf(source);
  ReadFrom(nullptr, &source);
  // The destination remains the target afterwards, so callers must set their own again before
  // drawing. The scissor it sets also bounds the blit.
  SetTarget(nullptr, &destination, whole);
  // SetTarget forgets the cleared area only when the depth buffer changes, and the destination may
  // have been attached already.
  mClearDepth.reset();
  glBlitFramebuffer(0, 0, whole.width, whole.height, 0, 0, whole.width, whole.height,
                    GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  mPassPixels.copied += Area(whole);
}

Bitmap GlesDevice::ReadPixels(GpuTexture& source, const PixelRect& area) {
  ClearWhatWaits();
  Bitmap bitmap{area.width, area.height, {}};
  // Starting from a size_t keeps the product out of int arithmetic.
  bitmap.pixels.resize(std::size_t{4} * area.width * area.height);
  ReadFrom(&source, nullptr);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  return bitmap;
}

void GlesDevice::Copy(GpuTexture& source, const PixelRect& from, GpuTexture& destination,
                      const PixelRect& to) {
  ClearWhatWaits();
  ReadFrom(&source, nullptr);
  SetTarget(&destination, nullptr, to);
  // Equal sizes copy pixel for pixel; 200 by 100 into 100 by 100 is blended linearly.
  const bool isScaled = from.width != to.width || from.height != to.height;
  glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, to.y,
                    to.x + to.width, to.y + to.height, GL_COLOR_BUFFER_BIT,
                    isScaled ? GL_LINEAR : GL_NEAREST);
  mPassPixels.copied += Area(to);
}

void GlesDevice::Flush() {
  ClearWhatWaits();
  mIndicesUnsent = 0;
  // Once shown, the window's buffers hold nothing that can be counted on.
  mClearDepth.reset();
}

void GlesDevice::ClearWhatWaits() {
  if (!mWaiting) {
    return;
  }
  // Emptied before the work starts, so the clear happens once.
  const WaitingClear clear = *std::exchange(mWaiting, std::nullopt);
  // Clearing obeys the write masks and the scissor.
  Apply({});
  // The viewport may have moved since the clear was asked for, so the noted area is used and the
  // target's scissor put back below.
  glScissor(clear.area.x, clear.area.y, clear.area.width, clear.area.height);
  GLbitfield buffers = 0;
  if (clear.color) {
    const std::array<float, 4>& color = *clear.color;
    glClearColor(color[0], color[1], color[2], color[3]);
    buffers |= GL_COLOR_BUFFER_BIT;
  }
  if (clear.depthAndStencil) {
    buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
  }
  glClear(buffers);
  glScissor(mViewport.x, mViewport.y, mViewport.width, mViewport.height);
  mPassPixels.cleared += Area(clear.area);
}

// Uses a framebuffer of its own, leaving the draw target as it is.
void GlesDevice::ReadFrom(GpuTexture* color, GpuTexture* depth) {
  Attach(GL_READ_FRAMEBUFFER, mReadFramebuffer, color, depth);
}

// Sends the groups of state that differ from mState, and all of them the first time, when it is
// empty. GL state that belongs to these groups must be changed only here, or mState would no
// longer tell what GL holds and a needed change would be skipped.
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
