#pragma once

#include <cstdint>

namespace gannet {

class RectTransform;

// Runs the layout passes over a subtree, and keeps the queue of subtrees that wait for them.
class LayoutRebuilder {
public:
  // Queues the outermost layout group that depends on `rect`, or `rect` itself. Does nothing for
  // null and for a rectangle that no layout component cares about.
  static void MarkLayoutForRebuild(RectTransform* rect);

  // Lays out `rect` and the groups below it now. Does nothing for null.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);

  // Lays out everything that is queued, parents first. The canvas update calls it before it
  // rebuilds the graphics. A call from inside a rebuild does nothing.
  static void RebuildMarked();

  static bool IsRebuilding();

  // How many subtrees were laid out since the process started.
  static std::int64_t RebuildCount();
};

}  // namespace gannet
