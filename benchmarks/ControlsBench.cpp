/*
 * Checks that a screen of controls at rest does no repeated work. It spawns a canvas with an input
 * field, a scrollbar and a scrolling list, parks the mouse, lets the screen settle and then
 * watches 60 frames. Allocations and layout rebuilds are added into one figure, so with a limit of
 * 0 a single one of either misses it.
 */
#include "Bench.h"
#include "platform/host/Input.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "support/Runtime.h"

namespace gannet::bench {
namespace {

constexpr std::string_view SCREEN = R"({
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "EventSystem"},
                 {"type": "StandardInputModule"}, {"type": "VerticalLayoutGroup"}],
  "children": [
    {"name": "Field", "components": [{"type": "Text"},
        {"type": "InputField", "textComponent": "Field", "text": "a text too long for its field"}]},
    {"name": "Bar", "components": [{"type": "Scrollbar"}]},
    {"name": "List", "components": [
        {"type": "ScrollRect", "content": "List/Content", "verticalScrollbar": "Bar"}],
     "children": [{"name": "Content", "components": [
        {"type": "RectTransform", "sizeDelta": [3000, 3000]}, {"type": "Image"},
        {"type": "Button"}]}]}]})";

}  // namespace

// Allocations plus layout rebuilds while the mouse rests on a screen of controls.
GANNET_BENCH(controls_idle, 0) {
  test::Runtime runtime;
  runtime.Spawn(SCREEN);
  // Queued ahead of the settling frames, so that the pointer's arrival is handled there and not
  // counted.
  Input::QueueMouseMove({360, 640});
  runtime.Frames(30);
  const int64_t rebuilds = LayoutRebuilder::RebuildCount();
  const size_t allocations = CountAllocations([&] { runtime.Frames(60); });
  return static_cast<double>(allocations + LayoutRebuilder::RebuildCount() - rebuilds);
}

}  // namespace gannet::bench
