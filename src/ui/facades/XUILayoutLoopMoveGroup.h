#pragma once

#include "ui/facades/Facade.h"
#include "ui/widgets/banners/LoopMoveBar.h"

namespace gannet {

// The facade of the looping banners, each of which is on the object of a layout group.
class XUILayoutLoopMoveGroup : public Bindable {
public:
  static HorizontalOrVerticalLayoutGroup* Get(int uiId, int itemId);
  static LoopMoveBar* GetLoopMoveBar(int uiId, int itemId);
  static void SetLoopMoveBarDataCount(int uiId, int itemId, int count);
  static void SetLoopMoveBarinAutoInterval(int uiId, int itemId, float interval);
  static void SetLoopMoveBarinRefreshFunc(int uiId, int itemId, PagedBar::RefreshCall call);
  static void RefreshDataOnly(int uiId, int itemId, PagedBar::RefreshCall call);
  static void LoopMoveBarToNext(int uiId, int itemId, int movetype);
  static void SetLoopMoveBarAddlisterOnceMoveOverEvent(int uiId, int itemId,
                                                       Callback<void(int)> call);
  static void InvokeToOnceMoveOverEvent(int uiId, int itemId, Callback<void(int)> call);
};

}  // namespace gannet
