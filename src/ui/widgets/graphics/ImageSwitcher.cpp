/*
 * Turns an index or a name into a sprite for the target image. The choice is not stored: the
 * getters read the sprite back from the image, so they also see a change made there directly.
 */
#include "ui/widgets/graphics/ImageSwitcher.h"

#include <algorithm>

namespace gannet {

void ImageSwitcher::SetSpriteIndex(int index) {
  if (index == 0) {
    // Widening before the subtraction keeps the lowest int from overflowing. Index 3 shows
    // extraSprties[2].
    SetSprite(_defualtSprite);
  } else if (InRange(extraSprties, int64_t{index} - 1)) {
    SetSprite(extraSprties[index - 1]);
  }
}

int ImageSwitcher::GetSpriteIndex() const {
  const Sprite* shown = GetSprite();
  // The default is compared first, so it wins if the list holds the same sprite too.
  if (shown == _defualtSprite) {
    return 0;
  }
  const auto found = std::ranges::find(extraSprties, shown, &Ref<Sprite>::Get);
  return found == extraSprties.end() ? -1 : static_cast<int>(found - extraSprties.begin()) + 1;
}

std::string ImageSwitcher::GetSpriteName() const {
  const Ref<Sprite> sprite = GetSprite();
  return sprite ? sprite->GetName() : "";
}

void ImageSwitcher::SetSpriteName(std::string_view name) {
  const auto hasName = [name](const Ref<Sprite>& sprite) {
    return sprite && sprite->GetName() == name;
  };
  if (hasName(_defualtSprite)) {
    SetSprite(_defualtSprite);
  } else {
    const auto found = std::ranges::find_if(extraSprties, hasName);
    SetSprite(found == extraSprties.end() ? nullptr : found->Get());
  }
}

void ImageSwitcher::SetSprite(Sprite* sprite) {
  if (target) {
    target->SetSprite(sprite);
  }
}

void ImageSwitcher::SetDefualtSprite(Sprite* sprite) {
  _defualtSprite = sprite;
  SetSprite(sprite);
}

}  // namespace gannet
