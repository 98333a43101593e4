#pragma once

#include "platform/base/Math.h"
#include "platform/scene/GameObject.h"

namespace gannet {

// The animation of a window as it opens or closes. This one plays nothing and never calls the
// completion, so a close that is given it stays half done until the window is closed again.
class BaseTranslation : public Bindable {
public:
  virtual void PlayeAnim(GameObject& /*go*/, Action /*call*/) {}
};

// Scales the window over two seconds.
class ScaleTranslation : public BaseTranslation {
public:
  Vector3 toScal{1, 2, 1};

  void PlayeAnim(GameObject& go, Action call) override;
};

}  // namespace gannet
