#pragma once

#include "platform/ui/layout/LayoutBehaviour.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace gannet {

// States the sizes that its rectangle wants, over those of a graphic or group on the same object,
// or takes the rectangle out of its parent's layout. A negative size states nothing.
class LayoutElement : public LayoutBehaviour, public ILayoutElement {
public:
  bool IgnoresLayout() const { return mIgnoreLayout; }
  void SetIgnoreLayout(bool ignore) { SetSetting(mIgnoreLayout, ignore); }

  float MinWidth() override { return mMin.x; }
  float MinHeight() override { return mMin.y; }
  float PreferredWidth() override { return mPreferred.x; }
  float PreferredHeight() override { return mPreferred.y; }
  float FlexibleWidth() override { return mFlexible.x; }
  float FlexibleHeight() override { return mFlexible.y; }
  int LayoutPriority() override { return mPriority; }

  void SetMinWidth(float width) { SetSetting(mMin.x, width); }
  void SetMinHeight(float height) { SetSetting(mMin.y, height); }
  void SetPreferredWidth(float width) { SetSetting(mPreferred.x, width); }
  void SetPreferredHeight(float height) { SetSetting(mPreferred.y, height); }
  void SetFlexibleWidth(float share) { SetSetting(mFlexible.x, share); }
  void SetFlexibleHeight(float share) { SetSetting(mFlexible.y, share); }
  void SetLayoutPriority(int priority) { SetSetting(mPriority, priority); }

private:
  Vector2 mMin{-1, -1};
  Vector2 mPreferred{-1, -1};
  Vector2 mFlexible{-1, -1};
  int mPriority = 1;
  bool mIgnoreLayout = false;
};

}  // namespace gannet
