#include "platform/ui/canvas/CanvasScaler.h"

#include "platform/ui/canvas/Canvas.h"

namespace gannet {

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  if (mScaleMode != ScaleMode::ScaleWithScreenSize) {
    return mScaleFactor;
  }
  const Vector2 ratio = screenSize / glm::max(mReferenceResolution, Vector2(1));
  switch (mMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
      return std::max(ratio.x, ratio.y);
    default:
      // A geometric mean, so that twice the width and half the height leave the scale as it is.
      return std::pow(ratio.x, 1 - Clamp01(mMatch)) * std::pow(ratio.y, Clamp01(mMatch));
  }
}

void CanvasScaler::OnDisable() {
  if (const Ref<Canvas> canvas = GetComponent<Canvas>(); canvas && canvas->mScaler.Get() == this) {
    canvas->mScaler = nullptr;
  }
}

void CanvasScaler::Apply() {
  if (const Ref<Canvas> canvas = GetComponent<Canvas>(); canvas && IsActiveAndEnabled()) {
    canvas->mScaler = this;
    canvas->Fit();
  }
}

}  // namespace gannet
