#pragma once

#include "ui/widgets/banners/PagedBar.h"

namespace gannet {

// An endless banner with one page for each item. A page keeps its item, and a step moves the page
// at one end of the strip to the other.
class LoopMoveBar final : public PagedBar {
public:
  Ref<RectTransform> root;      // the visible frame, which gives the size of a page
  Ref<RectTransform> tempPool;  // where the pages wait that are not needed
  bool isHaveMark = true;
  bool isAutoMove = true;

  // Raises when there are too few pages or marks. Two items need four pages.
  void InitDataCount(int count);

  // Each replaces the earlier listener; the last two also call the new one at once.
  void AddListerToOnceMoveOverEvent(Callback<void(int)> call) {
    OnceMoveOverEvent = std::move(call);
  }
  void InvokeToOnceMoveOverEvent(Callback<void(int)> call);
  void RefreshData_only(RefreshCall call);

  // A negative type shows the next item, any other the previous one.
  void ScroollToNextMove(int movetype) { ScrollToNext(movetype < 0 ? -1 : 1); }

private:
  void Start() override { Initialize(); }
  Slide SlideBy(float distance) const override;
  void FinishStep(bool forward) override;
  void FinishDrag(float direction) override;

  void Initialize();
  void UsePages(int pageCount);
  void NumberPages();
  void RefreshMarks();
  void RefreshCurrentItem();

  Nodes initList;
  std::vector<std::pair<Ref<RectTransform>, int>> ui_data_Dic;
  Callback<void(int)> OnceMoveOverEvent;
  Vector2 contentResetPos{0};
  int currentIndex = 1;
};

}  // namespace gannet
