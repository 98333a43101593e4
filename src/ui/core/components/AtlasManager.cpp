/*
 * Serves sprite atlases on demand. `Init` creates one object that outlives scene changes, `Awake`
 * hooks it to `atlasRequested`, and each request then loads the atlas asynchronously and hands it
 * to the requester's callback.
 */
#include "ui/core/components/AtlasManager.h"

#include "platform/base/Console.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/ui/graphics/Graphic.h"
#include "resources/bundles/XAssetBundleManager.h"

namespace gannet {

void AtlasManager::Init() {
  if (!_instance) {
    const Ref<GameObject> object = Create<GameObject>("AtlasManager");
    DontDestroyOnLoad(*object);
    _instance = object->AddComponent<AtlasManager>();
  }
}

void AtlasManager::SetDefaultMatColor() {
  if (!t2d) {
    t2d = Create<Texture2D>(1, 1);
    t2d->Apply();
    Graphic::GetDefaultMaterial().SetMainTexture(t2d);
  }
}

void AtlasManager::RequestAtlasCallback(const std::string& tag, SpriteAtlas::Answer action) {
  Console::LogError("RequestAtlasCallback" + tag);
  const auto answer = [action = std::move(action)](Ref<Object> asset, int abIndex) {
    // Runs after `action`, even if that throws, so the bundle is given back only once the
    // requester has had the atlas.
    const ScopeExit giveBack([abIndex] { XAssetBundleManager::Unload(abIndex); });
    action(asset.As<SpriteAtlas>());
  };
  XAssetBundleManager::LoadAssetAsync(tag, answer, &TypeOf<SpriteAtlas>());
}

void AtlasManager::Awake() {
  SetDefaultMatColor();
  SpriteAtlas::atlasRequested += MethodCallback(this, &AtlasManager::RequestAtlasCallback);
}

void AtlasManager::OnDestroy() {
  // Without this the event would keep a callback to a destroyed object.
  SpriteAtlas::atlasRequested -= MethodCallback(this, &AtlasManager::RequestAtlasCallback);
}

}  // namespace gannet
