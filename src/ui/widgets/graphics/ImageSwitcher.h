#pragma once

#include "platform/render/textures/Sprite.h"
#include "platform/ui/graphics/Image.h"

namespace gannet {

// Switches an image between a default sprite and a list of others. It does nothing without one.
class ImageSwitcher final : public Behaviour {
public:
  Ref<Sprite> _defualtSprite;
  Ref<Image> target;
  std::vector<Ref<Sprite>> extraSprties;

  // 0 is the default sprite and the others count from 1. Any other index changes nothing.
  void SetSpriteIndex(int index);
  int GetSpriteIndex() const;  // -1 when the image shows none of them

  // An unknown name leaves the image without a sprite.
  std::string GetSpriteName() const;
  void SetSpriteName(std::string_view name);

  Ref<Sprite> GetSprite() const { return target ? target->GetSprite() : nullptr; }
  void SetSprite(Sprite* sprite);

  // It is also shown at once.
  Ref<Sprite> GetDefualtSprite() const { return _defualtSprite; }
  void SetDefualtSprite(Sprite* sprite);
};

}  // namespace gannet
