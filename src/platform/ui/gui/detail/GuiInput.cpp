/*
 * Translates the host's input into Dear ImGui's. ConnectGuiInput sets the key table and the
 * clipboard functions when the library's context is created, and FeedGuiInput then fills in the
 * state before every NewFrame. Both go through the same key list, so a key added there is mapped
 * and polled alike.
 */
#include "platform/ui/gui/detail/GuiInput.h"

#include <imgui.h>

#include "platform/base/Scope.h"
#include "platform/host/Clipboard.h"
#include "platform/host/Input.h"
#include "platform/host/Screen.h"
#include "platform/scene/Time.h"

namespace gannet {
namespace {

// Return is left to the caller, so that a field keeps the focus over it.
constexpr std::pair<ImGuiKey, std::string_view> KEYS[] = {{ImGuiKey_LeftArrow, "Left"},
                                                          {ImGuiKey_RightArrow, "Right"},
                                                          {ImGuiKey_Home, "Home"},
                                                          {ImGuiKey_End, "End"},
                                                          {ImGuiKey_Delete, "Delete"},
                                                          {ImGuiKey_Backspace, "Backspace"},
                                                          {ImGuiKey_Space, "Space"},
                                                          {ImGuiKey_A, "A"},
                                                          {ImGuiKey_C, "C"},
                                                          {ImGuiKey_V, "V"},
                                                          {ImGuiKey_X, "X"},
                                                          {ImGuiKey_Y, "Y"},
                                                          {ImGuiKey_Z, "Z"}};

// Dear ImGui insists that time passes.
constexpr float MIN_FRAME_TIME = 1e-4f;

// Owns the pasted text, because Dear ImGui receives a bare pointer that has to outlive the
// callback. The next paste replaces it.
struct PastedText {
  std::string text;
};

}  // namespace

void ConnectGuiInput(ImGuiIO& io) {
  for (const auto& [key, name] : KEYS) {
    // Each key is its own index, which is why FeedGuiInput can write `KeysDown` by the same value.
    io.KeyMap[key] = key;
  }
  io.GetClipboardTextFn = [](void*) {
    return (Immortal<PastedText>().text = Clipboard::GetText()).c_str();
  };
  io.SetClipboardTextFn = [](void*, const char* text) { Clipboard::SetText(text); };
}

void FeedGuiInput(ImGuiIO& io) {
  const Vector2 screen = Screen::Size();
  io.DisplaySize = {screen.x, screen.y};
  // A paused frame of 0 seconds counts as 0.0001, and a stall of 3 seconds as 1.
  io.DeltaTime = Clamp(Time::UnscaledDeltaTime(), MIN_FRAME_TIME, 1);

  const Vector2 pointer = Input::MousePosition();
  // The host counts y from the bottom and Dear ImGui from the top: on a screen 1080 high, 1000
  // becomes 80. A pointer beyond the screen is held just outside its edge, where it hovers
  // nothing.
  io.MousePos = {Clamp(pointer.x, -1, screen.x), Clamp(screen.y - pointer.y, -1, screen.y)};
  io.MouseDown[ImGuiMouseButton_Left] = Input::GetMouseButton(0);
  io.MouseWheel = Input::MouseScrollDelta().y;

  io.KeyCtrl = Input::GetKey("Control");
  io.KeyShift = Input::GetKey("Shift");
  for (const auto& [key, name] : KEYS) {
    io.KeysDown[key] = Input::GetKey(name);
  }
  // Typed text comes from events and not from the polled keys, so one event can carry several
  // characters or ones that no key in the list names.
  for (const KeyEvent& event : Input::KeyEvents()) {
    io.AddInputCharactersUTF8(event.text.c_str());
  }
}

}  // namespace gannet
