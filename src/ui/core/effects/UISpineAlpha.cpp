/*
 * Writes one alpha into the color of each collected skeleton, and since the frame update repeats
 * the write, an alpha set elsewhere lasts only until the next one.
 */
#include "ui/core/effects/UISpineAlpha.h"

#include "platform/anim/skeleton/SkeletonAnimation.h"

namespace gannet {

void UISpineAlpha::SetAlpha(float value) {
  _alpha = value;
  skeletonRenderer.empty() ? Init() : UpdateAlpha();
}

void UISpineAlpha::Init() {
  skeletonRenderer = GetComponentsInChildren<SkeletonAnimation>(true);
  UpdateAlpha();
}

void UISpineAlpha::UpdateAlpha() {
  for (SkeletonAnimation* renderer : skeletonRenderer) {
    if (Skeleton* skeleton = renderer ? renderer->GetSkeleton() : nullptr) {
      skeleton->color.a = _alpha;
    }
  }
}

}  // namespace gannet
