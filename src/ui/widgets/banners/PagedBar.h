#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/events/EventHandlers.h"

namespace gannet {

// What the looping bars share: a strip of pages that steps by a drag or at intervals, and the marks
// that show the current item. A data index counts from 1. It owns none of the rectangles.
class PagedBar : public Behaviour,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
  using RefreshCall = Callback<void(std::vector<int> dataIndexs)>;

  Ref<RectTransform> content;          // its children are the pages; it has a layout group
  Ref<RectTransform> pageMarkContent;  // its children are the marks, its parent is their bar
  Ref<RectTransform> slctMark;         // the highlight, which moves from mark to mark
  float autoScrollInterval = 6;        // read at each wait

  // It replaces the earlier listener, and is told the data index of every page.
  void SetOnNodeRefreshFunc(RefreshCall call) { onNodeRefresh = std::move(call); }

  // Automatic paging needs more than one item, and ends when the bar is disabled.
  void StartAutoScrollCo();
  void StopAutoScrollCo() { mAutoScroll.Stop(); }

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

protected:
  using Nodes = std::vector<Ref<RectTransform>>;

  PagedBar() = default;

  // How far the strip goes for a step, and how long that takes.
  struct Slide {
    Vector2 target;
    float seconds;
  };

  virtual Slide SlideBy(float distance) const = 0;
  virtual void FinishStep(bool forward) = 0;
  virtual void FinishDrag(float direction) = 0;

  void OnDisable() override;

  static Nodes ChildrenOf(const RectTransform& parent);
  static void RequireAtLeast(const Nodes& nodes, int count, const char* what);

  // Finds the orientation, the gap and the marks.
  void ReadLayout(const Nodes& pages);
  void ShowMarks();
  void HighlightMark(int dataIndex);

  // A direction above 0 shows the previous item, any other the next.
  void ScrollToNext(float direction);

  Nodes nodeList;
  Nodes markList;
  bool isHorizontal = false;
  bool isInit = false;
  int dataCount = 0;
  std::vector<int> dataIndexs;
  float gap = 0;
  RefreshCall onNodeRefresh;

private:
  Task AutoScroll();

  Task mAutoScroll;
  bool dragging = false;
  Vector2 beginPos{0};
  Vector2 endPos{0};
};

}  // namespace gannet
