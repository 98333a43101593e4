#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"

namespace gannet {

// Settings that templates keep for the position labels of islands.
class IslandPosShow : public Behaviour {
public:
  int fontSize = 16;
  Ref<Transform> posTransform;
  Ref<Transform> groundTransform;
};

}  // namespace gannet
