#include "platform/render/backend/gles/EglContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "platform/base/Exception.h"

namespace gannet::gles {
namespace {

void Check(bool succeeded, const char* step) {
  if (!succeeded) {
    throw InvalidOperationException("Cannot draw offscreen: {} failed (EGL error {:#x})", step,
                                    eglGetError());
  }
}

}  // namespace

void EnsureContext() {
  // Asked of GL and not of EGL, because a window's context may have come through GLX.
  if (glGetString(GL_VERSION) != nullptr) {
    return;
  }
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  Check(display != EGL_NO_DISPLAY, "opening the surfaceless display");
  Check(eglInitialize(display, nullptr, nullptr), "starting EGL");
  Check(eglBindAPI(EGL_OPENGL_ES_API), "choosing OpenGL ES");
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  Check(context != EGL_NO_CONTEXT, "creating an OpenGL ES 3 context");
  Check(eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context), "using the context");
}

}  // namespace gannet::gles

#ifdef __SANITIZE_ADDRESS__
// Mesa's software driver loses a block of its own now and then.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\n";
}

// The leak check at exit walks every thread's dynamic TLS, as far as it has seen it handed out.
// The driver's threads end with blocks that it misreads, and the check itself then crashes.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif
