/*
 * Finds a looping banner from a panel id and an item id and hands it the caller's data count,
 * callbacks and moves. The lookup runs in two steps, first the layout group and then the
 * `LoopMoveBar` on the same object, and the void methods all go through it. Nothing is kept here,
 * so the bar holds all the state, and a call that finds no bar has no effect.
 */
#include "ui/facades/XUILayoutLoopMoveGroup.h"

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "ui/facades/ContainerFacades.h"

namespace gannet {

HorizontalOrVerticalLayoutGroup* XUILayoutLoopMoveGroup::Get(int uiId, int itemId) {
  // Item ids are those of `XUILayoutGroup`, so a banner needs no list of its own in the panel.
  return XUILayoutGroup::Get(uiId, itemId);
}

LoopMoveBar* XUILayoutLoopMoveGroup::GetLoopMoveBar(int uiId, int itemId) {
  return ExpectedCompanion<LoopMoveBar>(Get(uiId, itemId), "LoopMoveBar");
}

void XUILayoutLoopMoveGroup::SetLoopMoveBarDataCount(int uiId, int itemId, int count) {
  // The count goes on unchecked, so zero or a negative number reaches the bar as it is.
  IfFound(GetLoopMoveBar(uiId, itemId), &LoopMoveBar::InitDataCount, count);
}

void XUILayoutLoopMoveGroup::SetLoopMoveBarinAutoInterval(int uiId, int itemId, float interval) {
  if (LoopMoveBar* bar = GetLoopMoveBar(uiId, itemId)) {
    // This is a plain field write. Unlike the other setters it calls nothing on the bar, so the
    // new interval counts from when the bar next reads it.
    bar->autoScrollInterval = interval;
  }
}

void XUILayoutLoopMoveGroup::SetLoopMoveBarinRefreshFunc(int uiId, int itemId,
                                                         PagedBar::RefreshCall call) {
  IfFound(GetLoopMoveBar(uiId, itemId), &LoopMoveBar::SetOnNodeRefreshFunc, call);
}

void XUILayoutLoopMoveGroup::RefreshDataOnly(int uiId, int itemId, PagedBar::RefreshCall call) {
  IfFound(GetLoopMoveBar(uiId, itemId), &LoopMoveBar::RefreshData_only, call);
}

void XUILayoutLoopMoveGroup::LoopMoveBarToNext(int uiId, int itemId, int movetype) {
  IfFound(GetLoopMoveBar(uiId, itemId), &LoopMoveBar::ScroollToNextMove, movetype);
}

void XUILayoutLoopMoveGroup::SetLoopMoveBarAddlisterOnceMoveOverEvent(int uiId, int itemId,
                                                                      Callback<void(int)> call) {
  IfFound(GetLoopMoveBar(uiId, itemId), &LoopMoveBar::AddListerToOnceMoveOverEvent, call);
}

void XUILayoutLoopMoveGroup::InvokeToOnceMoveOverEvent(int uiId, int itemId,
                                                       Callback<void(int)> call) {
  IfFound(GetLoopMoveBar(uiId, itemId), &LoopMoveBar::InvokeToOnceMoveOverEvent, call);
}

}  // namespace gannet
