#include "ui/facades/ContainerFacades.h"

#include "platform/anim/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/tweens/UiTweens.h"

namespace gannet {

Canvas* XUICanvas::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::panels, "Canvas");
}

Canvas* XUICanvas::GetRootCanvas(int uiId) {
  return Get(uiId, 0);
}

void XUICanvas::SetSortingLayer(int uiId, int itemId, std::string_view layer) {
  IfFound(Get(uiId, itemId), &Canvas::SetSortingLayerName, layer);
}

void XUICanvas::SetSortingOrder(int uiId, int itemId, int order) {
  IfFound(Get(uiId, itemId), &Canvas::SetSortingOrder, order);
}

void XUICanvas::SetActive(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), SetElementActive, b);
}

void XUICanvas::SetEnabled(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), &Canvas::SetEnabled, b);
}

CanvasGroup* XUICanvasGroup::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::widgets, "CanvasGroup");
}

void XUICanvasGroup::SetAlpha(int uiId, int itemId, float alpha) {
  IfFound(Get(uiId, itemId), &CanvasGroup::SetAlpha, alpha);
}

TweenPtr XUICanvasGroup::TweenAlpha(int uiId, int itemId, float alpha, float time, Ease animType) {
  CanvasGroup* group = Get(uiId, itemId);
  if (group == nullptr) {
    return nullptr;
  }
  const TweenPtr tween = UiTweens::Fade(*group, alpha, time);
  tween->SetId(group).SetEase(animType);
  return tween;
}

void XUICanvasGroup::StopTween(int uiId, int itemId, bool complete) {
  Tweens::Kill(Get(uiId, itemId), complete);
}

void XUICanvasGroup::SetActive(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), SetElementActive, b);
}

HorizontalOrVerticalLayoutGroup* XUILayoutGroup::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::layoutLists, "LayoutGroup");
}

void XUILayoutGroup::SetPadding(int uiId, int itemId, int left, int right, int top, int bottom) {
  IfFound(Get(uiId, itemId), &LayoutGroup::SetPadding, RectOffset{left, right, top, bottom});
}

void XUILayoutGroup::SetChildAlignment(int uiId, int itemId, TextAnchor childAlignmentType) {
  IfFound(Get(uiId, itemId), &LayoutGroup::SetChildAlignment, childAlignmentType);
}

void XUILayoutGroup::RebuildContentLayout(int uiId, int itemId) {
  LayoutRebuilder::ForceRebuildLayoutImmediate(Companion<RectTransform>(Get(uiId, itemId)));
}

BulletinBar* XUILayoutGroup::GetBulletinBar(int uiId, int itemId) {
  return ExpectedCompanion<BulletinBar>(Get(uiId, itemId), "BulletinBar");
}

void XUILayoutGroup::SetBulletinDataCount(int uiId, int itemId, int count) {
  IfFound(GetBulletinBar(uiId, itemId), &BulletinBar::InitDataCount, count);
}

void XUILayoutGroup::SetBulletinAutoInterval(int uiId, int itemId, float interval) {
  if (BulletinBar* bar = GetBulletinBar(uiId, itemId)) {
    bar->autoScrollInterval = interval;
  }
}

void XUILayoutGroup::SetBulletinRefreshFunc(int uiId, int itemId, PagedBar::RefreshCall call) {
  IfFound(GetBulletinBar(uiId, itemId), &BulletinBar::SetOnNodeRefreshFunc, call);
}

GridLayoutGroup* XGridLayoutGroup::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::grids, "GridLayoutGroup");
}

void XGridLayoutGroup::SetConstraint(int uiId, int itemId,
                                     GridLayoutGroup::Constraint constraintType,
                                     int constraintCount) {
  if (auto* grid = Get(uiId, itemId)) {
    grid->SetConstraint(constraintType);
    grid->SetConstraintCount(constraintCount);
  }
}

void XGridLayoutGroup::SetChildAlignment(int uiId, int itemId, TextAnchor childAlignmentType) {
  IfFound(Get(uiId, itemId), &LayoutGroup::SetChildAlignment, childAlignmentType);
}

void XGridLayoutGroup::RebuildContentLayout(int uiId, int itemId) {
  LayoutRebuilder::ForceRebuildLayoutImmediate(Companion<RectTransform>(Get(uiId, itemId)));
}

}  // namespace gannet
