#pragma once

#include "platform/scene/Component.h"

namespace gannet {

class Image;

// An image on a new object at the origin of the owner's, on the same layer. Raises when that object
// is being destroyed.
Ref<Image> AddChildImage(const Component& owner, std::string_view name);

}  // namespace gannet
