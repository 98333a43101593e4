#pragma once

#include "ui/facades/Facade.h"

namespace gannet {

class PageScrollRect;

// The facade of a panel's scroll views.
class XUIScrollRect {
public:
  static ScrollRect* Get(int uiId, int itemId);
  static PageScrollRect* GetPageScrollRect(int uiId, int itemId);
  static void SetActive(int uiId, int itemId, bool b);
  static void SetEnable(int uiId, int itemId, bool enable);
  // With one rate 0 is the top; with two, the bottom.
  static void SetScrollPosRate(int uiId, int itemId, float posRate);
  static void SetScrollPosRate(int uiId, int itemId, float posRatex, float posRatey);
  // Both bring a point of the world to the view's centre.
  static void SnapToPosition(int uiId, int itemId, float wx, float wy);
  static void TweenToPosition(int uiId, int itemId, float wx, float wy, float speed,
                              const Action& onComplete);
  // These bring a part of the content to the view's start, as far as the content reaches.
  static void SnapToElement(int uiId, int itemId, int elementId);
  static void SnapToContent(int uiId, int itemId, int index);
  static void SnapToContentTransform(int uiId, int itemId, RectTransform* elementTrans);
  static void SetScrollType(int uiId, int itemId, bool vertical, bool horizontal,
                            bool cancelDagIfFit);
  static void RebuildContentLayout(int uiId, int itemId);
};

}  // namespace gannet
