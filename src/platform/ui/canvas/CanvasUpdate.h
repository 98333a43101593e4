#pragma once

#include <cstdint>

namespace gannet {

class Graphic;

enum class CanvasStep { BeforeLayout, AfterLayout, AfterGraphics };

// A component that has work to do within the canvas update.
class ICanvasElement {
public:
  virtual void Rebuild(CanvasStep step) = 0;

protected:
  ~ICanvasElement() = default;
};

// Brings the UI up to date, once a frame after the late updates and again before drawing: root
// canvases are fitted to the screen, then come layout, clipping and the graphics' meshes. What a
// step makes dirty is done in the same update, so an element that places images in its
// `AfterGraphics` step has them drawn in that frame. Only what is dirty is touched.
class CanvasUpdate {
public:
  // "Update all canvases" now. A call from inside an update or a layout rebuild does nothing.
  static void Run();

  // One call of `element.Rebuild(step)` when that step next comes, unless it is destroyed by then.
  static void Schedule(ICanvasElement& element, CanvasStep step);

  // How many meshes and batches were built since the process started.
  static int64_t RebuildCount();

private:
  friend class BatchSection;
  friend class Graphic;

  static void Enqueue(Graphic& graphic);
  static void CountRebuild();
  static void RebuildGraphics();
};

}  // namespace gannet
