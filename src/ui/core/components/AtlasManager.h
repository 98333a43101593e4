#pragma once

#include "platform/render/textures/SpriteAtlas.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class Texture2D;

// Answers the requests for sprite atlases from the bundles. There is one, for the whole run.
class AtlasManager : public Behaviour {
public:
  static void Init();
  // Gives the default UI material a transparent texture, once.
  static void SetDefaultMatColor();

  // The tag is the atlas's resource name.
  void RequestAtlasCallback(const std::string& tag, SpriteAtlas::Answer action);

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  static inline Ref<AtlasManager> _instance;
  static inline Ref<Texture2D> t2d;
};

}  // namespace gannet
