/*
 * Moves and configures the scroll views of a panel, which are named by a panel id and an item id.
 * The calls look their view up afresh through `Get`, and nothing is kept between them. The moves
 * write the content's anchored position: a world point or an element becomes a distance in the
 * view's own space, and the part along an axis that does not scroll is dropped. Snapping to an
 * element or to a child ends in `SnapToContentTransform`, which holds the shared arithmetic.
 */
#include "ui/facades/XUIScrollRect.h"

#include "platform/anim/tween/Tweens.h"
#include "platform/ui/canvas/CanvasUpdate.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/tweens/UiTweens.h"
#include "ui/facades/XUITransform.h"
#include "ui/widgets/banners/PageScrollRect.h"

namespace gannet {
namespace {

// Content that is this little larger than its view still fits.
constexpr float FIT_TOLERANCE = 0.1f;

// Gives null for a view without content as well as for no view. `Overhang` and `OnScrollingAxes`
// dereference the content unchecked, so their callers test it first.
ScrollRect* WithContent(ScrollRect* scroll) {
  return scroll != nullptr && scroll->content ? scroll : nullptr;
}

Rect OwnRect(const ScrollRect& scroll) {
  return IfFound(Companion<RectTransform>(&scroll), &RectTransform::GetRect);
}

// Positive along an axis where the content is larger than the view: content 1000 high in a view of
// 700 gives 300.
Vector2 Overhang(const ScrollRect& scroll) {
  return scroll.content->GetRect().Size() - OwnRect(scroll).Size();
}

// The world point is taken at z 0. Subtracting the rect's centre makes the result independent of
// the view's pivot.
Vector2 FromCentre(const ScrollRect& scroll, float wx, float wy) {
  return Vector2(scroll.GetTransform().InverseTransformPoint({wx, wy, 0})) -
         OwnRect(scroll).Center();
}

// The content keeps its place along an axis that does not scroll.
Vector2 OnScrollingAxes(const ScrollRect& scroll, Vector2 wanted) {
  const Vector2 present = scroll.content->GetAnchoredPosition();
  return {scroll.motion.horizontal ? wanted.x : present.x,
          scroll.motion.vertical ? wanted.y : present.y};
}

}  // namespace

ScrollRect* XUIScrollRect::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::scrollViews, "ScrollRect");
}

PageScrollRect* XUIScrollRect::GetPageScrollRect(int uiId, int itemId) {
  return ExpectedCompanion<PageScrollRect>(Get(uiId, itemId), "PageScrollRect");
}

void XUIScrollRect::SetActive(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), SetElementActive, b);
}

void XUIScrollRect::SetEnable(int uiId, int itemId, bool enable) {
  IfFound(Get(uiId, itemId), &ScrollRect::SetEnabled, enable);
}

void XUIScrollRect::SetScrollPosRate(int uiId, int itemId, float posRate) {
  // The vertical rate counts from the bottom, so it is turned round here: 0.25 becomes 0.25 across
  // and 0.75 up.
  SetScrollPosRate(uiId, itemId, posRate, 1 - posRate);
}

void XUIScrollRect::SetScrollPosRate(int uiId, int itemId, float posRatex, float posRatey) {
  if (auto* scroll = Get(uiId, itemId)) {
    // The canvas update goes first, so that the rates are applied to the content as it stands
    // after pending changes.
    CanvasUpdate::Run();
    if (scroll->motion.horizontal) {
      scroll->SetNormalizedAxis(0, posRatex);
    }
    if (scroll->motion.vertical) {
      scroll->SetNormalizedAxis(1, posRatey);
    }
  }
}

void XUIScrollRect::SnapToPosition(int uiId, int itemId, float wx, float wy) {
  if (const ScrollRect* scroll = WithContent(Get(uiId, itemId))) {
    // The content moves against the offset: a point 30 right of the centre shifts it 30 to the
    // left. Nothing here holds the content to its edges.
    const Vector2 wanted = scroll->content->GetAnchoredPosition() - FromCentre(*scroll, wx, wy);
    scroll->content->SetAnchoredPosition(OnScrollingAxes(*scroll, wanted));
  }
}

void XUIScrollRect::TweenToPosition(int uiId, int itemId, float wx, float wy, float speed,
                                    const Action& onComplete) {
  if (const ScrollRect* scroll = WithContent(Get(uiId, itemId))) {
    Tweens::Kill(scroll->content);
    const Vector2 way = FromCentre(*scroll, wx, wy);
    const Vector2 end = OnScrollingAxes(*scroll, scroll->content->GetAnchoredPosition() - way);
    // The duration is the distance divided by the speed, so 300 units at a speed of 600 take half
    // a second. A speed of zero gives a duration of zero.
    UiTweens::AnchoredMove(*scroll->content, end, DivideOrZero(Magnitude(way), speed))
        ->SetTarget({})
        .OnComplete(onComplete);
  }
}

void XUIScrollRect::SnapToElement(int uiId, int itemId, int elementId) {
  SnapToContentTransform(uiId, itemId, XUITransform::CheckTransform(uiId, elementId));
}

void XUIScrollRect::SnapToContent(int uiId, int itemId, int index) {
  if (const ScrollRect* scroll = WithContent(Get(uiId, itemId))) {
    // The index goes to `GetChild` as it is, so it must be that of an existing child of the
    // content.
    SnapToContentTransform(uiId, itemId,
                           Companion<RectTransform>(&scroll->content->GetChild(index)));
  }
}

void XUIScrollRect::SnapToContentTransform(int uiId, int itemId, RectTransform* elementTrans) {
  const ScrollRect* scroll = WithContent(Get(uiId, itemId));
  if (scroll == nullptr || elementTrans == nullptr) {
    return;
  }
  CanvasUpdate::Run();
  const Transform& view = scroll->GetTransform();
  const Vector2 offset = view.InverseTransformPoint(scroll->content->GetPosition()) -
                         view.InverseTransformPoint(elementTrans->GetPosition());
  // On the vertical axis, half the element's size leads from its centre to its edge, which fits an
  // element with its pivot in the middle. With content 1000 high in a view of 700, a wanted 400 is
  // cut to the overhang of 300, so the view does not run past the content's end.
  const Vector2 wanted = offset - elementTrans->GetRect().Size() * 0.5f;
  scroll->content->SetAnchoredPosition(
      OnScrollingAxes(*scroll, glm::min(wanted, Overhang(*scroll))));
}

void XUIScrollRect::SetScrollType(int uiId, int itemId, bool vertical, bool horizontal,
                                  bool cancelDagIfFit) {
  if (auto* scroll = Get(uiId, itemId)) {
    // Without the fit test, or without content to measure, the overhang counts as infinite and the
    // two flags alone decide. With it, content 500.05 high in a view of 500 exceeds it by less
    // than the tolerance, and vertical scrolling goes off.
    const Vector2 overhang =
        cancelDagIfFit && scroll->content ? Overhang(*scroll) : Vector2(INFINITY);
    scroll->motion.vertical = vertical && overhang.y > FIT_TOLERANCE;
    scroll->motion.horizontal = horizontal && overhang.x > FIT_TOLERANCE;
  }
}

void XUIScrollRect::RebuildContentLayout(int uiId, int itemId) {
  LayoutRebuilder::ForceRebuildLayoutImmediate(IfFound(Get(uiId, itemId), &ScrollRect::content));
}

}  // namespace gannet
