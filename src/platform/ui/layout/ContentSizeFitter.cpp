/*
 * Sets the fitter's own rectangle, one axis per layout call, to the minimum or preferred size that
 * its object's layout elements report.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/ui/layout/LayoutUtility.h"

namespace gannet {

void ContentSizeFitter::Fit(int axis, FitMode mode) {
  if (mode == FitMode::Unconstrained) {
    return;
  }
  RectTransform& rect = GetRectTransform();
  const LayoutSizes sizes = LayoutUtility::GetSizes(rect, axis);
  rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis),
                                 mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace gannet
