#pragma once

#include "platform/anim/tween/Tween.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "ui/facades/Facade.h"
#include "ui/widgets/banners/BulletinBar.h"

namespace gannet {

// The facade of a panel's canvases.
class XUICanvas {
public:
  static Canvas* Get(int uiId, int itemId);
  static Canvas* GetRootCanvas(int uiId);
  static void SetSortingLayer(int uiId, int itemId, std::string_view layer);
  static void SetSortingOrder(int uiId, int itemId, int order);
  static void SetActive(int uiId, int itemId, bool b);
  static void SetEnabled(int uiId, int itemId, bool b);
};

// The facade of a panel's canvas groups.
class XUICanvasGroup {
public:
  static CanvasGroup* Get(int uiId, int itemId);
  static void SetAlpha(int uiId, int itemId, float alpha);
  static TweenPtr TweenAlpha(int uiId, int itemId, float alpha, float time, Ease animType);
  static void StopTween(int uiId, int itemId, bool complete);
  static void SetActive(int uiId, int itemId, bool b);
};

// The facade of a panel's horizontal and vertical layout groups.
class XUILayoutGroup : public Bindable {
public:
  static HorizontalOrVerticalLayoutGroup* Get(int uiId, int itemId);
  static void SetPadding(int uiId, int itemId, int left, int right, int top, int bottom);
  static void SetChildAlignment(int uiId, int itemId, TextAnchor childAlignmentType);
  static void RebuildContentLayout(int uiId, int itemId);

  static BulletinBar* GetBulletinBar(int uiId, int itemId);
  static void SetBulletinDataCount(int uiId, int itemId, int count);
  static void SetBulletinAutoInterval(int uiId, int itemId, float interval);
  static void SetBulletinRefreshFunc(int uiId, int itemId, PagedBar::RefreshCall call);
};

// The facade of a panel's grids.
class XGridLayoutGroup {
public:
  static GridLayoutGroup* Get(int uiId, int itemId);
  static void SetConstraint(int uiId, int itemId, GridLayoutGroup::Constraint constraintType,
                            int constraintCount);
  static void SetChildAlignment(int uiId, int itemId, TextAnchor childAlignmentType);
  static void RebuildContentLayout(int uiId, int itemId);
};

}  // namespace gannet
