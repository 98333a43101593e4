#pragma once

#include "platform/ui/canvas/ICanvasRaycastFilter.h"
#include "platform/ui/canvas/UIBehaviour.h"

namespace gannet {

// Shows the graphics below it only where the graphic on its own object is not transparent, by way
// of the stencil buffer. Without an enabled graphic it masks nothing.
class Mask final : public UIBehaviour, public ICanvasRaycastFilter {
public:
  bool IsShowMaskGraphic() const { return mShowMaskGraphic; }
  void SetShowMaskGraphic(bool shows);

  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

private:
  void OnEnable() override;
  void OnDisable() override;

  bool mShowMaskGraphic = true;
};

}  // namespace gannet
