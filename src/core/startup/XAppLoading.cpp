// The part of XApp that shows the loading screen.
#include "core/startup/GameLoading.h"
#include "core/startup/XApp.h"
#include "platform/assets/Resources.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace gannet {

Ref<GameLoading> XApp::gameLoading;

// Without the resource `gameLoading` is left as it was, and while that is null SetInitProgress
// does nothing.
void XApp::CreateGameLoading() {
  if (const Ref<GameObject> original = Resources::Load<GameObject>("GameLoading")) {
    const Ref<GameObject> instance = Instantiate(*original);
    gameLoading = instance->GetOrAddComponent<GameLoading>();
    // The screen has to outlast scene changes until DestroyGameLoading removes it.
    DontDestroyOnLoad(*instance);
  }
}

void XApp::SetInitProgress(float t) {
  if (gameLoading && gameLoading->progress) {
    gameLoading->progress->SetFillAmount(t);
  }
  if (gameLoading && gameLoading->percent) {
    // Rounding up means that any progress above 0 shows at least 1%.
    gameLoading->percent->SetText(fmt::format("{0}%", CeilToInt(t * 100)));
  }
}

void XApp::DestroyGameLoading() {
  // The reference is emptied first, so a second call finds nothing to destroy.
  if (const Ref<GameLoading> screen = std::exchange(gameLoading, nullptr)) {
    Destroy(&screen->GetGameObject());
  }
}

}  // namespace gannet
