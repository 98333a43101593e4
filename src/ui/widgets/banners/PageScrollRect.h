#pragma once

#include "platform/anim/tween/Tween.h"
#include "platform/ui/controls/ScrollRect.h"

namespace gannet {

// Makes the scroll view on its object a pager. The pages are the children of the content, are of
// one size, and count from 0.
class PageScrollRect final : public Behaviour,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
public:
  using PageCall = Callback<void(int page)>;

  // The ease is that of every page change, the duration that of drags and automatic paging.
  Ease ease = Ease::InOutFlash;
  float dur = 1;

  void SetParams(float w, float h);
  // Before the component has started it only chooses the first page to show.
  void ScrollTo(int page, float duration) { GoTo(page, duration, m_loop); }
  void SetTweenDur(float duration, Ease newEase);
  void EnableAutoChangePage(bool automatic, float interval);
  // Told when a page is reached, before a change starts, and when a drag begins.
  void SetCall(PageCall call, PageCall willCall, PageCall onBeginDragCall);
  void SetLoop(bool loop) { m_loop = loop; }

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

private:
  void Start() override;
  void OnDestroy() override;

  int ActivePageCount() const;
  int NearestPage() const;
  int PageAfterDrag() const;
  void GoTo(int page, float duration, bool wraps);
  void Arrive(int page);
  void StopTween();
  Task AutoChangePage();

  Ref<RectTransform> m_content;
  Ref<ScrollRect> m_scroll;
  float m_width = 0;
  float m_height = 0;
  float m_interval = 0;
  int m_page = 0;
  Vector2 m_lastDrag{0};
  TweenPtr m_tween;
  PageCall m_call;
  PageCall m_willScrollCall;
  PageCall m_onBeginDragCall;
  bool m_muteAuto = false;  // from the begin of a drag until a page is reached
  bool m_loop = true;
  bool m_autoChangePage = false;
  float m_delay = 0;
  Task mAutoPaging;
};

}  // namespace gannet
