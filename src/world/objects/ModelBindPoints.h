#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// The places of a model to which things are attached, in the designer's order.
class ModelBindPoints final : public Behaviour {
public:
  std::vector<Ref<Transform>> pointList;

  // Counted from 0; null outside the list.
  Ref<Transform> getBindPointByOrder(int order) const {
    return InRange(pointList, order) ? pointList[order] : nullptr;
  }
};

}  // namespace gannet
