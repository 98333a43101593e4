/*
 * Collects rectangles whose layout is out of date and lays them out in passes. A mark climbs to
 * the outermost group in an unbroken chain of groups and queues that root once. Rebuilding takes
 * roots in rounds, parents first. Each pass measures children before parents and then arranges
 * parents before children, first for x and then for y. One shared Queue holds the state, and its
 * in-progress list keeps a root from being marked or laid out again from within its own layout.
 */
#include "platform/ui/layout/LayoutRebuilder.h"

#include <unordered_set>
#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/layout/LayoutInterfaces.h"
#include "platform/ui/layout/LayoutParts.h"

namespace gannet {
namespace {

// A rebuild can resize the roots of others, which then need a round of their own. What is left
// after these waits for the next frame.
constexpr int MAX_ROUNDS = 16;

// A group learns the size of a child that fits itself one pass late. Settings that contradict each
// other never settle, so the passes are counted.
constexpr int MAX_PASSES = 4;

// An entry in `roots` counts only while its identity is in `waiting`. An immediate layout clears
// the identity and leaves the entry, which is skipped later.
struct Queue {
  std::vector<Ref<RectTransform>> roots;
  std::unordered_set<const void*> waiting;  // the identities of the roots that still need it
  std::vector<const RectTransform*> inProgress;
  std::int64_t rebuildCount = 0;
};

bool IsInProgress(const RectTransform& root) {
  return std::ranges::count(Immortal<Queue>().inProgress, &root) > 0;
}

template <class Visit>
void ForEachLaidOutChild(const RectTransform& rect, Visit visit) {
  // The walk ends where there is no enabled group, the same boundary at which GroupAbove stops
  // climbing, so a group further down is a root of its own.
  if (!HasLayoutPart<ILayoutGroup>(rect)) {
    return;
  }
  for (size_t i = 0; i < rect.Children().size(); ++i) {
    auto* child = RectTransform::Of(rect.Children()[i]);
    if (child != nullptr && child->GetGameObject().IsActiveInHierarchy()) {
      visit(*child);
    }
  }
}

void Measure(RectTransform& rect, int axis) {
  ForEachLaidOutChild(rect, [axis](RectTransform& child) { Measure(child, axis); });
  ForEachLayoutPart<ILayoutElement>(rect, [axis](ILayoutElement& element) {
    axis == 0 ? element.CalculateLayoutInputHorizontal() : element.CalculateLayoutInputVertical();
  });
}

template <class Controller>
void RunControllers(RectTransform& rect, int axis) {
  ForEachLayoutPart<Controller>(rect, [axis](Controller& controller) {
    axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
  });
}

// Tells whether a rectangle below this one changed its own size.
bool Arrange(RectTransform& rect, int axis) {
  RunControllers<ILayoutGroup>(rect, axis);
  bool unsettled = false;
  ForEachLaidOutChild(rect, [&](RectTransform& child) {
    // The group above has already placed its children by this size; if the child's own controller
    // changes it, another pass is needed.
    const Vector2 given = child.GetSizeDelta();
    RunControllers<ILayoutSelfController>(child, axis);
    unsettled |= child.GetSizeDelta() != given;
    unsettled |= Arrange(child, axis);
  });
  return unsettled;
}

bool RunPass(RectTransform& root) {
  bool unsettled = false;
  // Heights can depend on widths, as in a flexible grid, so x is finished for the whole subtree
  // first.
  for (int axis = 0; axis < 2; ++axis) {
    Measure(root, axis);
    RunControllers<ILayoutSelfController>(root, axis);
    unsettled |= Arrange(root, axis);
  }
  return unsettled;
}

void LayOut(RectTransform& root) {
  Queue& queue = Immortal<Queue>();
  // Cleared before the early return, so a request for an inactive root is dropped, not kept.
  queue.waiting.erase(Ref<RectTransform>(&root).Identity());
  if (IsInProgress(root) || !root.GetGameObject().IsActiveInHierarchy()) {
    return;
  }
  ++queue.rebuildCount;
  queue.inProgress.push_back(&root);
  const ScopeExit done([&] { queue.inProgress.pop_back(); });
  LogExceptions([&] {
    // RunPass does the work in the condition: one pass at least, and more only while it reports a
    // change.
    for (int pass = 0; pass < MAX_PASSES && RunPass(root); ++pass) {
    }
  });
}

int DepthOf(const Transform& node) {
  int depth = 0;
  for (Transform* above = node.GetParent(); above != nullptr; above = above->GetParent()) {
    ++depth;
  }
  return depth;
}

// Takes the roots at or below `top`, or all for null, off the queue, parents first.
std::vector<std::pair<int, Ref<RectTransform>>> TakeRoots(const Transform* top) {
  Queue& queue = Immortal<Queue>();
  std::vector<std::pair<int, Ref<RectTransform>>> taken;
  std::erase_if(queue.roots, [&](const Ref<RectTransform>& root) {
    if (!root) {
      queue.waiting.erase(root.Identity());
      return true;
    }
    if (top != nullptr && !root->IsChildOf(*top)) {
      return false;
    }
    taken.emplace_back(DepthOf(*root), root);
    return true;
  });
  std::ranges::stable_sort(taken, {}, [](const auto& entry) { return entry.first; });
  return taken;
}

void RebuildQueued(const Transform* top) {
  Queue& queue = Immortal<Queue>();
  for (int round = 0; round < MAX_ROUNDS && !queue.roots.empty(); ++round) {
    const auto taken = TakeRoots(top);
    if (taken.empty()) {
      return;
    }
    for (const auto& [depth, root] : taken) {
      // An earlier layout in this round may have served or destroyed this root.
      if (queue.waiting.erase(root.Identity()) > 0 && root) {
        LayOut(*root);
      }
    }
  }
}

RectTransform* GroupAbove(const RectTransform& rect) {
  auto* parent = RectTransform::Of(rect.GetParent());
  return parent != nullptr && HasLayoutPart<ILayoutGroup>(*parent) ? parent : nullptr;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (rect == nullptr) {
    return;
  }
  RectTransform* root = rect;
  while (RectTransform* group = GroupAbove(*root)) {
    root = group;
  }
  // Marks that a root's own layout causes are dropped; otherwise each rebuild could queue the
  // next.
  if (IsInProgress(*root) || (root == rect && !HasLayoutPart<ILayoutController>(*root))) {
    return;
  }
  Queue& queue = Immortal<Queue>();
  if (const Ref<RectTransform> held = root; queue.waiting.insert(held.Identity()).second) {
    queue.roots.push_back(held);
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect != nullptr) {
    LayOut(*rect);
    // The call above lays out one root; queued roots further down that it did not serve follow
    // here.
    RebuildQueued(rect);
  }
}

void LayoutRebuilder::RebuildMarked() {
  if (!IsRebuilding()) {
    RebuildQueued(nullptr);
  }
}

bool LayoutRebuilder::IsRebuilding() {
  return !Immortal<Queue>().inProgress.empty();
}

std::int64_t LayoutRebuilder::RebuildCount() {
  return Immortal<Queue>().rebuildCount;
}

}  // namespace gannet
