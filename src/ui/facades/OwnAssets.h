#pragma once

#include "platform/scene/Component.h"

namespace gannet {

// The materials and textures that facades have made for the element beside it. One that nothing
// refers to any more is destroyed when the next is added; the last go with the unused assets.
class OwnAssets final : public Component {
public:
  static void Add(const Component& element, Asset& asset);
  // Does nothing, and gives false, for an asset that was not made for this element.
  static bool Destroy(const Component& element, Asset* asset);

private:
  std::vector<Ref<Asset>> mAssets;
};

}  // namespace gannet
