/*
 * Checks that a frame of scrolling costs about the same whether a list has 100 entries or 100,000.
 * A list with 20 pooled cells is refilled, then its content is moved down and back in fixed steps
 * with a runtime frame after each. The two sides share the list and differ in the number of
 * entries and the starting entry.
 */
#include "Bench.h"
#include "platform/ui/canvas/RectTransform.h"
#include "support/Runtime.h"
#include "ui/widgets/lists/ReelScrollRect.h"

namespace gannet::bench {
namespace {

constexpr int CELLS = 20;
constexpr float STEP = 40;
constexpr int FRAMES_EACH_WAY = 150;

constexpr std::string_view LIST = R"({
  "components": [{"type": "Canvas"},
      {"type": "ReelVerticalScrollRect", "content": "Content", "poolNode": "Pool",
       "horizontal": false, "initOnStart": false}],
  "children": [{"name": "Pool"}, {"name": "Content", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
      {"type": "VerticalLayoutGroup"},
      {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]})";

constexpr std::string_view CELL =
    R"({"components": [{"type": "Image"}, {"type": "LayoutElement", "preferredHeight": 100}]})";

Ref<ReelScrollRect> SpawnList(test::Runtime& runtime) {
  const Ref<ReelScrollRect> list = runtime.Spawn(LIST)->GetComponent<ReelScrollRect>();
  for (int cell = 0; cell < CELLS; ++cell) {
    runtime.Spawn(CELL, list->poolNode);
  }
  // Called once the cells are under the pool node; `initOnStart` is off in LIST so that this call
  // decides the moment.
  list->InitPool();
  runtime.Frames(1);
  return list;
}

// Down from the given entry and back, so that every round recycles as many rows.
void Scroll(test::Runtime& runtime, ReelScrollRect& list, int entries) {
  list.totalCount = entries;
  // Starts at entry 10 of 100 or 10,000 of 100,000. The way down is 150 steps of 40, or 6,000
  // units, which is some 60 rows of height 100.
  list.RefillCells(entries / 10);
  for (int frame = 0; frame < 2 * FRAMES_EACH_WAY; ++frame) {
    const Vector2 step(0, frame < FRAMES_EACH_WAY ? STEP : -STEP);
    // Reads the position afresh in each frame, so a shift that the list itself makes to the
    // content is kept.
    list.SetContentAnchoredPosition(list.content->GetAnchoredPosition() + step);
    runtime.Frames(1);
  }
}

}  // namespace

// Scrolling frames with 100,000 entries over those with 100.
GANNET_BENCH(list_scroll, 1.1) {
  test::Runtime runtime;
  const Ref<ReelScrollRect> list = SpawnList(runtime);
  return TimeRatio([&] { Scroll(runtime, *list, 100'000); }, [&] { Scroll(runtime, *list, 100); });
}

}  // namespace gannet::bench
