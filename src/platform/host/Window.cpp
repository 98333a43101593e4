#include "platform/host/Window.h"

#include <SDL.h>

#include "platform/base/Console.h"
#include "platform/base/Exception.h"
#include "platform/host/Application.h"
#include "platform/host/Input.h"
#include "platform/host/Screen.h"

namespace gannet {
namespace {

// The share of the display that a new window may take; the rest is for its frame.
constexpr float DISPLAY_SHARE = 0.92f;

SDL_Window* sWindow = nullptr;
// The system's id of each finger that is down; Input knows a finger by its place here.
std::array<std::optional<SDL_FingerID>, 10> sFingers;

[[noreturn]] void ThrowCannotOpen() {
  throw InvalidOperationException("Cannot open a window: {}", SDL_GetError());
}

Vector2Int FitDisplay(Vector2Int size) {
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0 ||
      (size.x <= display.w && size.y <= display.h)) {
    return size;
  }
  const Vector2 room = Vector2(display.w, display.h) / Vector2(size);
  return glm::max(Vector2Int(Vector2(size) * std::min(room.x, room.y) * DISPLAY_SHARE), 1);
}

void ResizeScreen() {
  const Vector2Int size = glm::clamp(Window::PixelSize(), 1, Screen::MAX_SIDE);
  if (size != Vector2Int(Screen::Width(), Screen::Height())) {
    Screen::Resize(size.x, size.y);
  }
}

// From fractions of the window, measured from its top left.
Vector2 ToScreen(Vector2 fraction) {
  return Vector2(fraction.x, 1 - fraction.y) * Screen::Size();
}

void MoveMouse(int x, int y) {
  Vector2Int size;
  SDL_GetWindowSize(sWindow, &size.x, &size.y);
  Input::QueueMouseMove(ToScreen((Vector2(x, y) + 0.5f) / Vector2(glm::max(size, 1))));
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
  constexpr Uint8 BUTTONS[Input::MOUSE_BUTTONS] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT,
                                                   SDL_BUTTON_MIDDLE};
  if (const Uint8* found = std::ranges::find(BUTTONS, event.button); found != std::end(BUTTONS)) {
    MoveMouse(event.x, event.y);
    Input::QueueMouseButton(static_cast<int>(found - BUTTONS), event.state == SDL_PRESSED);
  }
}

void OnFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  const auto wanted = phase == TouchPhase::Began ? std::nullopt : std::optional(event.fingerId);
  const auto finger = std::ranges::find(sFingers, wanted);
  if (finger != sFingers.end()) {
    *finger = phase == TouchPhase::Ended ? std::nullopt : std::optional(event.fingerId);
    Input::QueueTouch(static_cast<int>(finger - sFingers.begin()), ToScreen({event.x, event.y}),
                      phase);
  }
}

std::string_view KeyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return "Shift";
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return "Control";
    case SDLK_LALT:
    case SDLK_RALT:
      return "Alt";
    case SDLK_KP_ENTER:
      return "Return";
    case SDLK_AC_BACK:
      return "Escape";
    default:
      return SDL_GetKeyName(key);
  }
}

void OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return ResizeScreen();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return Application::SetPaused(false);
  }
}

void OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_WINDOWEVENT:
      return OnWindowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return Application::SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_APP_LOWMEMORY:
      return Application::lowMemory();
    case SDL_MOUSEMOTION:
      return MoveMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnMouseButton(event.button);
    case SDL_MOUSEWHEEL:
      return Input::QueueScroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return OnFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return OnFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return OnFinger(event.tfinger, TouchPhase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return Input::QueueKey(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
      return Input::QueueText(event.text.text);
  }
}

}  // namespace

void Window::Open(std::string_view title, int width, int height) {
  // Input makes the mouse of the first finger itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    ThrowCannotOpen();
  }
  // On X11, SDL makes the context through GLX where that gives OpenGL ES, and through EGL
  // otherwise. GLX is left to choose: with Mesa's software driver it shows a frame through shared
  // memory, where EGL sends the whole picture down the X connection.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // Frames are drawn straight into the window, which needs a depth and stencil buffer for them
  // and no alpha, so that what is read back is opaque.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  const Vector2Int size = FitDisplay({width, height});
  SDL_Window* window = SDL_CreateWindow(
      std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
    ThrowCannotOpen();
  }
  sWindow = window;
  SDL_GL_SetSwapInterval(1);
  SDL_StartTextInput();
  ResizeScreen();
}

bool Window::IsOpen() {
  return sWindow != nullptr;
}

void Window::PollEvents() {
  SDL_Event event;
  while (IsOpen() && SDL_PollEvent(&event)) {
    LogExceptions([&event] { OnEvent(event); });
  }
}

Vector2Int Window::PixelSize() {
  Vector2Int size;
  SDL_GL_GetDrawableSize(sWindow, &size.x, &size.y);
  return size;
}

void Window::Present() {
  SDL_GL_SwapWindow(sWindow);
}

}  // namespace gannet
