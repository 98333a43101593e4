/*
 * Walks the transform tree of one canvas depth first, cuts its graphics into sections of limited
 * size and plays the result into a draw list. The order is collected again only when it was marked
 * stale or the children of a watched plain transform differ. Refresh has to run before Submit,
 * since submitting is const and just replays the steps and sections it finds. A nested canvas
 * keeps batches of its own and stands as one step between sections, so both passes recurse through
 * it.
 */
#include "platform/ui/canvas/CanvasBatches.h"

#include "platform/render/pipeline/DrawList.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Mask.h"
#include "platform/ui/canvas/TreeSearch.h"
#include "platform/ui/graphics/Graphic.h"

namespace gannet {
namespace {

using Role = BatchEntry::Role;

// The stencil buffer has seven bits for the count. Masks nested deeper mask nothing.
constexpr uint8_t MAX_MASK_DEPTH = 127;

unsigned ToVertexChannels(int additional) {
  using Extra = AdditionalCanvasShaderChannels;
  const auto when = [additional](int bit, unsigned channel) {
    return (additional & bit) != 0 ? channel : 0;
  };
  return VertexChannels::COLOR | VertexChannels::UV0 |
         when(Extra::TEX_COORD_1, VertexChannels::UV1) |
         when(Extra::TEX_COORD_2, VertexChannels::UV2) |
         when(Extra::TEX_COORD_3, VertexChannels::UV3) |
         when(Extra::NORMAL, VertexChannels::NORMAL) |
         when(Extra::TANGENT, VertexChannels::TANGENT);
}

// Null for a step that is a section, and for a nested canvas that is gone or disabled by now.
Canvas* IfEnabled(const std::optional<Ref<Canvas>>& canvas) {
  return canvas && *canvas && (*canvas)->IsActiveAndEnabled() ? canvas->Get() : nullptr;
}

}  // namespace

// The next collection clears and refills this list, so the reference should not be held across
// one.
const std::vector<Ref<Graphic>>& CanvasBatches::Graphics() {
  UpdateOrder();
  return mGraphics;
}

void CanvasBatches::Submit(DrawList& list) const {
  SubmitSorted(mCanvas.GetTransform(), list);
}

void CanvasBatches::Clear() {
  for (BatchSection& section : mSections) {
    section.DestroyMesh();
  }
  mSections.clear();
  mSteps.clear();
  mGraphics.clear();
}

void CanvasBatches::Refresh(uint8_t maskDepth, int inheritedChannels) {
  // Mask depths are written into the entries, so a new depth from the outer canvas needs a new
  // collection.
  if (std::exchange(mMaskDepth, maskDepth) != maskDepth) {
    InvalidateOrder();
  }
  UpdateOrder();
  const Transform& root = mCanvas.GetRootCanvas().GetTransform();
  const int channels = inheritedChannels | mCanvas.GetAdditionalShaderChannels();
  for (const Step& step : mSteps) {
    if (!step.nested) {
      mSections[step.section].Refresh(root, ToVertexChannels(channels));
    } else if (const Canvas* nested = IfEnabled(step.nested)) {
      // SubmitInPlace skips a canvas that overrides sorting, so it is not drawn between the marks
      // of the masks around it and counts from 0. Channels add up on the way down in either case.
      nested->Batches().Refresh(nested->IsOverrideSorting() ? 0 : step.maskDepth, channels);
    }
  }
}

void CanvasBatches::UpdateOrder() {
  // The flag is cleared before the walk, and a stale order spares the comparison of children.
  if (!std::exchange(mOrderStale, false) && !HasPlainParentChanged()) {
    return;
  }
  mGraphics.clear();
  mSteps.clear();
  mPlainParents.clear();
  // Old sections stay in their slots and are refilled from the first. If there were five and now
  // there are three, the loop below drops the last two.
  mClosedSections = 0;
  Transform& transform = mCanvas.GetTransform();
  // A group on the canvas's own object is found by Collect, so the search above starts at the
  // parent.
  Collect(transform, CanvasGroup::Above(transform.GetParent()), mMaskDepth);
  CloseSection();
  for (; mSections.size() > mClosedSections; mSections.pop_back()) {
    mSections.back().DestroyMesh();
  }
}

bool CanvasBatches::HasPlainParentChanged() const {
  return std::ranges::any_of(mPlainParents, [](const PlainParent& parent) {
    return !parent.transform || parent.transform->Children() != parent.children;
  });
}

// Adds an object's graphics, then its children, then the entry that takes its mask away again, so
// the mask encloses the whole subtree. Depth and group are passed by value, so siblings do not see
// what is changed here.
void CanvasBatches::Collect(Transform& transform, CanvasGroup* group, uint8_t maskDepth) {
  if (CanvasGroup* own = FindOn<CanvasGroup>(transform, IsRunning)) {
    group = own;
  }
  std::optional<BatchEntry> unmask;
  ForEachOn<Graphic>(transform, [&](Graphic& graphic) {
    if (!graphic.IsActiveAndEnabled()) {
      return;
    }
    mGraphics.emplace_back(&graphic);
    const Mask* mask = FindOn<Mask>(transform, IsRunning);
    // The first enabled graphic becomes the mask's shape. At depth 0 its entry and the closing one
    // both carry 0, while further graphics on the object and the children get 1. At depth 127 the
    // graphic is added as a plain one.
    if (mask != nullptr && !unmask && maskDepth < MAX_MASK_DEPTH) {
      const Role role = mask->IsShowMaskGraphic() ? Role::ShownMask : Role::HiddenMask;
      AddEntry({&graphic, group, role, maskDepth});
      unmask = {&graphic, group, Role::Unmask, maskDepth++};
    } else {
      AddEntry({&graphic, group, Role::Plain, graphic.mMaskable ? maskDepth : uint8_t{0}});
    }
  });
  CollectChildren(transform, group, maskDepth);
  if (unmask) {
    AddEntry(*unmask);
  }
}

void CanvasBatches::CollectChildren(Transform& transform, CanvasGroup* group, uint8_t maskDepth) {
  // Either count grows if anything below is drawn, so plain transforms without such content are
  // not watched. Rectangles report their children through OnTransformChildrenChanged.
  const size_t foundBefore = mGraphics.size() + mSteps.size();
  for (Transform* child : transform.Children()) {
    if (!child->GetGameObject().IsActiveInHierarchy()) {
      continue;
    }
    if (Canvas* nested = FindOn<Canvas>(*child, IsStaying)) {
      // Without this cut, graphics after the nested canvas would merge with those before it and be
      // drawn too early.
      CloseSection();
      mSteps.push_back({.nested = Ref<Canvas>(nested), .maskDepth = maskDepth});
    } else {
      Collect(*child, group, maskDepth);
    }
  }
  if (mGraphics.size() + mSteps.size() > foundBefore && RectTransform::Of(&transform) == nullptr) {
    mPlainParents.push_back({&transform, transform.Children()});
  }
}

void CanvasBatches::AddEntry(const BatchEntry& entry) {
  Graphic::BatchPlace& place = entry.graphic->mBatchPlace;
  if (entry.role != Role::Unmask) {
    // It may have changed while its marks went to another canvas.
    mOpenHasNewcomer |= place.canvas.Get() != &mCanvas;
    place = {&mCanvas, mClosedSections, mClosedSections};
  } else {
    // The subtree of a mask can fill sections in between: a mask may open in section 0 and be
    // closed in section 2.
    place.unmaskSection = mClosedSections;
  }
  mOpenEntries.push_back(entry);
  if (mOpenEntries.size() == BatchSection::MAX_ENTRIES) {
    CloseSection();
  }
}

void CanvasBatches::CloseSection() {
  if (mOpenEntries.empty()) {
    return;
  }
  // Grows only when no old slot is left. Until the increment below, mClosedSections is the index
  // of the section being closed.
  mSections.resize(std::max(mSections.size(), mClosedSections + 1));
  BatchSection& section = mSections[mClosedSections];
  section.SetEntries(mOpenEntries);
  if (std::exchange(mOpenHasNewcomer, false)) {
    section.Invalidate();
    section.InvalidatePlacement();
  }
  mOpenEntries.clear();
  mSteps.push_back({.section = mClosedSections++, .nested = {}});
}

void CanvasBatches::SubmitInPlace(const Matrix4x4& rootToWorld, DrawList& list) const {
  for (const Step& step : mSteps) {
    if (!step.nested) {
      mSections[step.section].Submit(rootToWorld, list);
    } else if (const Canvas* nested = IfEnabled(step.nested);
               nested != nullptr && !nested->IsOverrideSorting()) {
      nested->Batches().SubmitInPlace(rootToWorld, list);
    }
  }
}

// All take the root's position, so that canvases of equal order keep the order of the tree.
void CanvasBatches::SubmitSorted(const Transform& root, DrawList& list) const {
  // A canvas without sorting of its own was already drawn in place by an outer one. It is still
  // walked below, since canvases with their own sorting may lie deeper.
  if (&mCanvas.GetSortingCanvas() == &mCanvas) {
    list.Begin({.sortingLayerID = mCanvas.GetSortingLayerID(),
                .sortingOrder = mCanvas.GetSortingOrder(),
                .position = root.GetPosition(),
                .keepSequence = true});
    SubmitInPlace(root.LocalToWorld(), list);
  }
  for (const Step& step : mSteps) {
    if (const Canvas* nested = IfEnabled(step.nested)) {
      nested->Batches().SubmitSorted(root, list);
    }
  }
}

}  // namespace gannet
