/*
 * Reads and writes text through SDL when a window is open, and through a string in memory
 * otherwise.
 */
#include "platform/host/Clipboard.h"

#include <SDL.h>
#include <memory>

#include "platform/base/Scope.h"
#include "platform/host/Window.h"

namespace gannet {
namespace {

struct OwnClipboard {
  std::string text;
};

}  // namespace

std::string Clipboard::GetText() {
  if (!Window::IsOpen()) {
    return Immortal<OwnClipboard>().text;
  }
  // SDL hands over ownership of this buffer, which must go back through SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Clipboard::SetText(std::string_view text) {
  // Kept even with a window open; it also supplies the terminating null that a view lacks.
  const std::string& kept = Immortal<OwnClipboard>().text = text;
  if (Window::IsOpen()) {
    SDL_SetClipboardText(kept.c_str());
  }
}

}  // namespace gannet
