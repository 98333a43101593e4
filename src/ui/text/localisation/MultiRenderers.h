#pragma once

#include "platform/scene/Behaviour.h"
#include "ui/core/nodes/ResSlot.h"
#include "ui/text/localisation/LanguageEvent.h"

// The pictures of scene objects that follow the language.

namespace gannet {

class ParticleSystem;

// Applies the current language at its start, and every later one until it is destroyed.
class LanguageFollower : public Behaviour {
public:
  virtual void ChangeLanguage(int languageType) = 0;

protected:
  void Start() override;
  void OnDestroy() override { mSubscription.End(); }

private:
  LanguageSubscription mSubscription;
};

// Sets a texture of the renderer's shared material. A missing texture changes nothing.
class MultiRenderer : public LanguageFollower {
public:
  void ChangeLanguage(int languageType) override;

  std::string textureName;
  std::string propertyName;  // "_MainTex" when empty
};

// Loads the sprite renderer's sprite in the background, and holds its bundle while it is shown.
class MultiSpriteRenderer : public LanguageFollower {
public:
  void ChangeLanguage(int languageType) override;

  std::string textureName;

protected:
  void OnDestroy() override;

private:
  void CancelRequest();
  void Show(Object* asset, int abIndex);

  std::shared_ptr<XAssetRequest> xar;
  ResSlot mShown;
};

// Replaces the textures named BASE_Multi_SUFFIX in the shared materials of particle systems.
class MultiObject : public LanguageFollower {
public:
  // Collects those textures. It runs at the start, unless it was called before.
  void InitData();
  void ChangeLanguage(int languageType) override;

  std::vector<Ref<ParticleSystem>> particleSystems;

protected:
  void Start() override;

private:
  struct MultiData {
    Ref<ParticleSystem> system;
    int id = 0;  // of the texture property
    std::string name;
  };

  std::vector<MultiData> map;
};

}  // namespace gannet
