/*
 * Runs layout, clipping and mesh building in a fixed order, in rounds, until no work is queued or
 * the limit is reached. Components queue themselves in one shared state, and each step drains its
 * own queue. Work queued for a later step is done in the same round, and work for the current or
 * an earlier step in the next.
 */
#include "platform/ui/canvas/CanvasUpdate.h"

#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/text/Font.h"

namespace gannet {
namespace {

// What keeps making itself dirty waits for the next frame after so many rounds.
constexpr int MAX_ROUNDS = 4;

// Work that may add to itself while it is done. Both lists keep their memory.
template <class T>
class WorkQueue {
public:
  bool IsEmpty() const { return mWaiting.empty(); }
  void Add(T& item) { mWaiting.emplace_back(&item); }

  void AddOnce(T& item) {
    const Ref<T> added = &item;
    // Only the waiting list is searched, so an element can schedule itself again for the step it
    // is being rebuilt in.
    if (std::ranges::find(mWaiting, added.Identity(), &RefBase::Identity) == mWaiting.end()) {
      mWaiting.push_back(added);
    }
  }

  template <class Work>
  void Drain(Work work) {
    // After the swap, work added meanwhile lands in the other list and cannot disturb this loop.
    mTaken.swap(mWaiting);
    for (const Ref<T>& item : mTaken) {
      if (T* alive = item.Get()) {
        // An exception from one item is logged, and the rest still get their turn.
        LogExceptions([&] { work(*alive); });
      }
    }
    mTaken.clear();
  }

private:
  std::vector<Ref<T>> mWaiting;
  std::vector<Ref<T>> mTaken;
};

struct UpdateState {
  WorkQueue<Graphic> graphics;
  std::array<WorkQueue<ICanvasElement>, 3> steps;
  int64_t rebuilds = 0;
  bool running = false;

  bool HasWork() const {
    return !graphics.IsEmpty() || !std::ranges::all_of(steps, &WorkQueue<ICanvasElement>::IsEmpty);
  }
};

UpdateState& State() {
  return Immortal<UpdateState>();
}

void RunStep(CanvasStep step) {
  At(State().steps, static_cast<int>(step)).Drain([step](ICanvasElement& element) {
    element.Rebuild(step);
  });
}

}  // namespace

void CanvasUpdate::Run() {
  UpdateState& state = State();
  if (state.running || LayoutRebuilder::IsRebuilding()) {
    return;
  }
  const ScopedValue running(state.running, true);
  Canvas::FitRoots();
  Image::RefreshAwaitedSprites();
  // The first round is unconditional, because HasWork does not know of marked layouts or changed
  // clip rectangles.
  for (int round = 0; round == 0 || (round < MAX_ROUNDS && state.HasWork()); ++round) {
    RunStep(CanvasStep::BeforeLayout);
    LayoutRebuilder::RebuildMarked();
    RunStep(CanvasStep::AfterLayout);
    RectMask2D::ClipAll();
    RebuildGraphics();
    RunStep(CanvasStep::AfterGraphics);
    Font::AnnounceRebuiltTextures();
  }
}

void CanvasUpdate::Schedule(ICanvasElement& element, CanvasStep step) {
  At(State().steps, static_cast<int>(step)).AddOnce(element);
}

int64_t CanvasUpdate::RebuildCount() {
  return State().rebuilds;
}

void CanvasUpdate::Enqueue(Graphic& graphic) {
  State().graphics.Add(graphic);
}

void CanvasUpdate::CountRebuild() {
  ++State().rebuilds;
}

void CanvasUpdate::RebuildGraphics() {
  State().graphics.Drain([](Graphic& graphic) { graphic.RebuildNow(); });
}

}  // namespace gannet
