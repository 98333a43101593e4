#pragma once

#include "platform/ui/layout/LayoutBehaviour.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace gannet {

// Gives its own rectangle the size that the layout elements of its object ask for.
class ContentSizeFitter : public LayoutBehaviour, public ILayoutSelfController {
public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode GetHorizontalFit() const { return mHorizontalFit; }
  void SetHorizontalFit(FitMode mode) { SetSetting(mHorizontalFit, mode); }
  FitMode GetVerticalFit() const { return mVerticalFit; }
  void SetVerticalFit(FitMode mode) { SetSetting(mVerticalFit, mode); }

  void SetLayoutHorizontal() override { Fit(0, mHorizontalFit); }
  void SetLayoutVertical() override { Fit(1, mVerticalFit); }

private:
  void Fit(int axis, FitMode mode);

  FitMode mHorizontalFit = FitMode::Unconstrained;
  FitMode mVerticalFit = FitMode::Unconstrained;
};

}  // namespace gannet
