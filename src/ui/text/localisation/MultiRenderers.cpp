/*
 * Swaps textures and sprites of scene renderers for the ones that carry the current language's
 * suffix. Start subscribes to the manager's switch event and calls ChangeLanguage once, and each
 * later switch calls it again. The subclasses ignore the language number they get, since
 * MultilingualMgr stores it before it notifies them and builds the asset name from it. Textures
 * are loaded at once into shared materials, while sprites arrive later through a callback.
 */
#include "ui/text/localisation/MultiRenderers.h"

#include "platform/base/Pattern.h"
#include "platform/base/Text.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/render/textures/Texture.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "ui/text/localisation/MultilingualMgr.h"

namespace gannet {
namespace {

constexpr std::string_view MAIN_TEXTURE = "_MainTex";

// Cuts out each match and keeps the text between: "Fire_Multi_en" gives "Fire", and
// "Fire_Multi_en-2" gives "Fire-2".
std::string WithoutLanguageTail(std::string_view name) {
  static const Pattern s_Regex(R"(_Multi_[\pL\pN_]+)");
  std::string base;
  size_t copied = 0;
  for (const Pattern::Match& match : s_Regex.FindAll(name)) {
    base += name.substr(copied, match.position - copied);
    copied = match.End();
  }
  return base.append(name.substr(copied));
}

void LoadTextureInto(const Ref<Renderer>& renderer, int property, std::string_view baseName) {
  const Ref<Texture> texture =
      XAssetBundleManager::LoadAsset<Texture>(MultilingualMgr::Instance().AssetName(baseName));
  if (const Ref<Material> material =
          texture && renderer ? renderer->GetSharedMaterial() : nullptr) {
    material->SetTexture(property, texture);
  }
}

}  // namespace

void LanguageFollower::Start() {
  MultilingualMgr& manager = MultilingualMgr::Instance();
  mSubscription.Begin(manager.changeLanguage,
                      MethodCallback(this, &LanguageFollower::ChangeLanguage));
  ChangeLanguage(manager.GetLanguageType());
}

void MultiRenderer::ChangeLanguage(int /*languageType*/) {
  if (propertyName.empty()) {
    propertyName = MAIN_TEXTURE;
  }
  if (const Ref<Renderer> r = GetComponent<Renderer>()) {
    LoadTextureInto(r, Shader::PropertyToID(propertyName), textureName);
  }
}

void MultiSpriteRenderer::ChangeLanguage(int /*languageType*/) {
  if (!GetComponent<SpriteRenderer>()) {
    return;
  }
  CancelRequest();
  // When the component is gone by the time the sprite arrives, nobody would hold the bundle, so it
  // is unloaded here.
  const AsyncLoadAssetFinishCall show = [self = Ref(this)](Ref<Object> asset, int abIndex) {
    self ? self->Show(asset, abIndex) : XAssetBundleManager::Unload(abIndex);
  };
  xar = XAssetBundleManager::LoadAssetAsync(MultilingualMgr::Instance().SpriteName(textureName),
                                            show, &TypeOf<Sprite>());
}

void MultiSpriteRenderer::OnDestroy() {
  // The subscription ends first, so that no switch can start another load after the cancel.
  LanguageFollower::OnDestroy();
  CancelRequest();
  mShown.Clear();
}

void MultiSpriteRenderer::CancelRequest() {
  if (const std::shared_ptr<XAssetRequest> pending = std::exchange(xar, nullptr)) {
    pending->Clear();
  }
}

void MultiSpriteRenderer::Show(Object* asset, int abIndex) {
  xar.reset();
  mShown.Set(abIndex);
  if (const Ref<SpriteRenderer> r = GetComponent<SpriteRenderer>()) {
    // An asset that is null or no Sprite leaves the renderer with a null sprite.
    r->sprite = dynamic_cast<Sprite*>(asset);
  }
}

void MultiObject::InitData() {
  map.clear();
  for (const Ref<ParticleSystem>& system : particleSystems) {
    if (!system) {
      continue;
    }
    for (const Ref<Renderer>& renderer : system->GetComponents<Renderer>()) {
      const Ref<Material> material = renderer->GetSharedMaterial();
      for (const int id : material ? material->GetTexturePropertyNameIDs() : std::vector<int>()) {
        const Ref<Texture> texture = material->GetTexture(id);
        if (texture && Contains(texture->GetName(), "_Multi_")) {
          map.push_back({system, id, WithoutLanguageTail(texture->GetName())});
        }
      }
    }
  }
}

void MultiObject::ChangeLanguage(int /*languageType*/) {
  // The loop runs over a copy, so InitData may rebuild the map meanwhile.
  for (const MultiData& data : std::vector(map)) {
    if (data.system) {
      for (const Ref<Renderer>& renderer : data.system->GetComponents<Renderer>()) {
        // AssetName adds the suffix, so "Fire" becomes "Fire_Multi" and, with suffix "en",
        // "Fire_Multi_en".
        LoadTextureInto(renderer, data.id, data.name + "_Multi");
      }
    }
  }
}

void MultiObject::Start() {
  // Collected before the base applies the language, which would otherwise find an empty map.
  if (map.empty()) {
    InitData();
  }
  LanguageFollower::Start();
}

}  // namespace gannet
