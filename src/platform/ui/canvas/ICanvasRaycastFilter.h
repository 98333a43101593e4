#pragma once

#include "platform/base/Math.h"

namespace gannet {

class Camera;

// A component that can turn a pointer away from the graphics on its object and below it.
class ICanvasRaycastFilter {
public:
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;

protected:
  ~ICanvasRaycastFilter() = default;
};

}  // namespace gannet
