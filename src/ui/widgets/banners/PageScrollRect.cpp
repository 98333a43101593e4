/*
 * Snaps a scroll view to whole pages, on request, after a drag or by a timer. GoTo is the core: it
 * ends the current movement, announces the page, and moves the content there at once or by a
 * tween, after which Arrive records the page and reports it. A drag sets m_muteAuto, which makes
 * the timer skip its turns until Arrive clears it. At most one page tween is held in m_tween, and
 * StopTween comes before a new one.
 */
#include "ui/widgets/banners/PageScrollRect.h"

#include <algorithm>

#include "platform/anim/tween/Tweens.h"
#include "platform/base/Console.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/tweens/UiTweens.h"

namespace gannet {

namespace {

constexpr float SETTLE_SECONDS = 0.1f;

bool IsActivePage(const Transform* page) {
  return page->GetGameObject().IsActiveSelf();
}

// Into 0 to count - 1, from either side; without pages the index stays.
int WrapPage(int64_t page, int count) {
  // Of 4 pages, -1 gives 3 and 4 gives 0. Adding count makes up for the negative remainder that
  // C++ yields.
  return count == 0 ? static_cast<int>(page) : static_cast<int>((page % count + count) % count);
}

int ResolvePage(int page, int count, bool wraps) {
  // The inner max keeps the upper bound at 0 when there are no pages.
  return wraps ? WrapPage(page, count) : Clamp(page, 0, std::max(count - 1, 0));
}

}  // namespace

void PageScrollRect::Start() {
  m_scroll = GetGameObject().GetOrAddComponent<ScrollRect>();
  m_content = m_scroll->content;
  if (!m_content) {
    return;
  }
  if (m_content->GetChildCount() > 0) {
    if (const RectTransform* first = RectTransform::Of(&m_content->GetChild(0))) {
      // The first page gives the size for all, so the pages have to be of equal size. SetParams
      // replaces it.
      m_width = first->GetSizeDelta().x;
      m_height = first->GetSizeDelta().y;
    }
  }
  if (const auto group = m_content->GetComponent<HorizontalOrVerticalLayoutGroup>()) {
    m_interval = group->GetSpacing();
  }
  ScrollTo(m_page, SETTLE_SECONDS);
}

void PageScrollRect::OnDestroy() {
  StopTween();
  mAutoPaging.Stop();
}

void PageScrollRect::SetParams(float w, float h) {
  m_width = w;
  m_height = h;
  ScrollTo(m_page, SETTLE_SECONDS);
}

void PageScrollRect::SetTweenDur(float duration, Ease newEase) {
  dur = duration;
  ease = newEase;
}

void PageScrollRect::SetCall(PageCall call, PageCall willCall, PageCall onBeginDragCall) {
  m_call = std::move(call);
  m_willScrollCall = std::move(willCall);
  m_onBeginDragCall = std::move(onBeginDragCall);
}

void PageScrollRect::EnableAutoChangePage(bool automatic, float interval) {
  m_autoChangePage = automatic;
  m_delay = interval;
  // The old loop must end first, or two timers would turn the pages.
  mAutoPaging.Stop();
  if (m_autoChangePage) {
    mAutoPaging = StartCoroutine(AutoChangePage());
  }
}

Task PageScrollRect::AutoChangePage() {
  for (;;) {
    co_await Seconds{m_delay};
    if (!m_muteAuto) {
      const int count = ActivePageCount();
      // The sum is taken in 64 bits, so that it cannot overflow before it is wrapped.
      ScrollTo(count == 0 ? WrapAdd(m_page, 1) : WrapPage(int64_t{m_page} + 1, count), dur);
    }
  }
}

void PageScrollRect::GoTo(int page, float duration, bool wraps) {
  if (!m_scroll || !m_content) {
    // Before Start there is no view to move; the page is kept, and Start scrolls to it.
    m_page = page;
    return;
  }
  StopTween();
  m_scroll->StopMovement();
  page = ResolvePage(page, ActivePageCount(), wraps);
  LogExceptions([&] { m_willScrollCall(page); });
  // The callback runs foreign code, which may have destroyed the view.
  if (!m_scroll || !m_content) {
    return;
  }
  // The callback may have begun a page change of its own.
  StopTween();
  // Later pages lie to the right or below, so the content moves left or up. With a width of 300
  // and a spacing of 20, page 2 is at x = -640.
  const Vector2 pitch = m_scroll->motion.horizontal ? Vector2(-(m_width + m_interval), 0)
                                                    : Vector2(0, m_height + m_interval);
  const Vector2 target = pitch * static_cast<float>(page);
  if (duration > 0) {
    m_tween = UiTweens::AnchoredMove(*m_content, target, duration);
    m_tween->SetEase(ease).SetSnapping().OnComplete([self = Ref<PageScrollRect>(this), page] {
      if (self) {
        self->Arrive(page);
      }
    });
  } else {
    m_content->SetAnchoredPosition(target);
    Arrive(page);
  }
}

void PageScrollRect::Arrive(int page) {
  // Past an edge the view's spring has gathered speed, which would carry the page on.
  if (m_scroll) {
    m_scroll->StopMovement();
  }
  // Cleared before the callback, which may start a new page change whose tween must not be lost.
  m_tween = nullptr;
  m_page = page;
  m_muteAuto = false;
  m_call(page);
}

void PageScrollRect::StopTween() {
  if (std::exchange(m_tween, nullptr)) {
    Tweens::Kill(m_content);
  }
}

int PageScrollRect::ActivePageCount() const {
  return m_scroll && m_content
             ? static_cast<int>(std::ranges::count_if(m_content->Children(), IsActivePage))
             : 0;
}

int PageScrollRect::NearestPage() const {
  const RectTransform& view = m_scroll->ViewRect();
  const Vector3 center = view.TransformPoint(Vector3(view.GetRect().Center(), 0));
  int nearest = 0;
  float least = std::numeric_limits<float>::infinity();
  for (const int axis : {0, 1}) {
    for (int i = 0; m_scroll->motion.Moves(axis) && i < m_content->GetChildCount(); ++i) {
      const Transform& page = m_content->GetChild(i);
      // The view's centre in the page's own space, so this is its distance from the page's pivot
      // along the axis.
      const float distance = std::abs(page.InverseTransformPoint(center)[axis]);
      if (IsActivePage(&page) && distance < least) {
        least = distance;
        nearest = i;
      }
    }
  }
  return nearest;
}

// The two directions differ: one always goes a page further than the nearest, the other only when
// the drag has not reached another page by itself.
int PageScrollRect::PageAfterDrag() const {
  const int nearest = NearestPage();
  const ScrollMotion& motion = m_scroll->motion;
  const float movement = motion.horizontal ? m_lastDrag.x : motion.vertical ? m_lastDrag.y : 0;
  // Dragging right leads to the page before, dragging up to the page after. Horizontally, from
  // page 2 with page 2 still nearest, a drag to the left gives 3 and one to the right gives 1; if
  // 3 is already nearest, the drag to the left stays at 3.
  const int step = motion.horizontal ? -1 : 1;
  if (movement > 0) {
    return nearest + step;
  }
  return movement < 0 && nearest == m_page ? nearest - step : nearest;
}

void PageScrollRect::OnBeginDrag(PointerEventData& /*event*/) {
  if (ActivePageCount() < 2) {
    return;
  }
  m_muteAuto = true;
  // PageAfterDrag compares with this page to see whether the drag has reached another.
  m_page = NearestPage();
  StopTween();
  LogExceptions([this] { m_onBeginDragCall(m_page); });
}

void PageScrollRect::OnDrag(PointerEventData& event) {
  if (ActivePageCount() >= 2) {
    // The last movement replaces the earlier ones, so a flick back just before release decides the
    // direction.
    m_lastDrag = event.delta;
  }
}

void PageScrollRect::OnEndDrag(PointerEventData& /*event*/) {
  if (ActivePageCount() >= 2) {
    m_muteAuto = true;
    // No wrapping here: a drag beyond the first or last page settles on that page.
    GoTo(PageAfterDrag(), dur, false);
  }
}

}  // namespace gannet
