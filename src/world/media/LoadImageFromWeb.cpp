/*
 * Fetches image bytes in a coroutine, decodes them and puts them on the target; a failed request
 * or an unreadable image is logged and leaves the old picture.
 */
#include "world/media/LoadImageFromWeb.h"

#include "platform/base/Console.h"
#include "platform/io/WebRequest.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/ui/tweens/UiTweens.h"
#include "resources/files/XPath.h"

namespace gannet {
namespace {

constexpr float FADE_SECONDS = 1;

}  // namespace

void LoadImageFromWeb::Start() {
  if (loadInSteamAssetsWhenAwake) {
    LoadImageFromStreamAssets(imageUrl);
  }
}

void LoadImageFromWeb::LoadImageFromStreamAssets(std::string_view path) {
  LoadImage(XPath::streamingAssetsPath + std::string(path));
}

// The url is held by value because the coroutine outlives the call that started it.
Task LoadImageFromWeb::Load(std::string url) {
  // The target is tested here and again after the wait, during which it may have been destroyed.
  if (!target || url.empty()) {
    co_return;
  }
  WebRequest request(url);
  request.Send();
  do {
    co_await NextFrame();
  } while (!request.IsDone());
  if (!request.Succeeded()) {
    Console::LogError(request.Error());
  } else if (target) {
    try {
      Show(request.Data());
    } catch (const FormatException& error) {
      // Any server chooses these bytes.
      Console::LogError(fmt::format("{}: {}", url, error.what()));
    }
  }
}

void LoadImageFromWeb::Show(std::string_view file) {
  // Decoding comes first, so an exception leaves the target untouched.
  const Ref<Texture2D> texture = Create<Texture2D>(DecodeImage(file));
  UiTweens::Tint(*target, Color::WHITE, FADE_SECONDS);
  target->SetTexture(texture);
}

}  // namespace gannet
