/*
 * Keeps a list of item numbers for pages that never change places. InitDataCount numbers the slots
 * around item 1, and a finished step shifts all numbers by one, puts the strip back to its origin
 * and has the listener fill the pages again. The eye sees a continuous strip.
 */
#include "ui/widgets/banners/BulletinBar.h"

#include <algorithm>

namespace gannet {

namespace {

constexpr float STEP_SECONDS = 0.25f;
constexpr int LEAST_SLOTS = 3;

}  // namespace

// A bar that is put together by a script has no content yet, and waits for its first data.
void BulletinBar::Awake() {
  if (content) {
    Initialize();
  }
}

void BulletinBar::Initialize() {
  if (!isInit) {
    nodeList = ChildrenOf(*content);
    ReadLayout(nodeList);
    isInit = true;
  }
}

void BulletinBar::InitDataCount(int count) {
  CheckedCount(count);
  Initialize();
  Require(pageMarkContent);
  if (!markList.empty()) {
    RequireAtLeast(markList, count, "marks");
  }
  dataCount = count;
  dataIndexs.clear();
  // Without items there are no slots, which also keeps WrapIndex from dividing by 0. With 5 items
  // and 3 slots the numbers are 5, 1, 2, so item 1 is in the middle.
  const int slots = count == 0 ? 0 : std::max(static_cast<int>(nodeList.size()), LEAST_SLOTS);
  for (int i = 0; i < slots; ++i) {
    dataIndexs.push_back(WrapIndex(i - slots / 2 + 1));
  }
  ShowMarks();
  Refresh();
  StartAutoScrollCo();
}

// Item numbers run from 1 to dataCount: of 5 items, 0 becomes 5, 6 becomes 1 and -1 becomes 4.
int BulletinBar::WrapIndex(int index) const {
  const int rest = index % dataCount;
  return rest > 0 ? rest : rest + dataCount;
}

void BulletinBar::Refresh() {
  if (!dataIndexs.empty()) {
    HighlightMark(dataIndexs[nodeList.size() / 2]);
    onNodeRefresh(dataIndexs);
  }
}

PagedBar::Slide BulletinBar::SlideBy(float distance) const {
  return {isHorizontal ? Vector2(distance, 0) : Vector2(0, distance), STEP_SECONDS};
}

void BulletinBar::FinishStep(bool forward) {
  for (int& index : dataIndexs) {
    index = WrapIndex(index + (forward ? 1 : -1));
  }
  content->SetAnchoredPosition({0, 0});
  Refresh();
}

void BulletinBar::FinishDrag(float direction) {
  ScrollToNext(direction);
  StartAutoScrollCo();
}

}  // namespace gannet
