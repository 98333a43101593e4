#pragma once

#include "platform/ui/canvas/BatchSection.h"

namespace gannet {

class Canvas;

// What one canvas draws, in order: sections of its graphics, and the canvases nested between them.
// The canvas owns it. It is brought up to date when somebody asks, so a frame that is not drawn
// merges nothing. Nothing here reaches a script.
class CanvasBatches {
public:
  explicit CanvasBatches(Canvas& canvas) : mCanvas(canvas) {}

  // A graphic, mask, group or nested canvas has come, gone or changed its place in the tree.
  void InvalidateOrder() { mOrderStale = true; }

  // Null when the order has changed since the number was given out.
  BatchSection* SectionAt(size_t index) {
    return index < mSections.size() ? &mSections[index] : nullptr;
  }

  const std::vector<Ref<Graphic>>& Graphics();

  // These two are for a root, and take in the canvases nested in it.
  void Refresh() { Refresh(0, 0); }
  void Submit(DrawList& list) const;

  void Clear();

private:
  // A section, or else a nested canvas.
  struct Step {
    size_t section = 0;
    std::optional<Ref<Canvas>> nested;
    uint8_t maskDepth = 0;
  };

  // A plain transform does not report a new order of its children, so it is compared.
  struct PlainParent {
    Ref<Transform> transform;
    std::vector<Transform*> children;
  };

  void Refresh(uint8_t maskDepth, int inheritedChannels);
  void UpdateOrder();
  bool HasPlainParentChanged() const;
  void Collect(Transform& transform, CanvasGroup* group, uint8_t maskDepth);
  void CollectChildren(Transform& transform, CanvasGroup* group, uint8_t maskDepth);
  void AddEntry(const BatchEntry& entry);
  void CloseSection();
  void SubmitInPlace(const Matrix4x4& rootToWorld, DrawList& list) const;
  void SubmitSorted(const Transform& root, DrawList& list) const;

  Canvas& mCanvas;
  std::vector<Ref<Graphic>> mGraphics;
  std::vector<Step> mSteps;
  std::vector<BatchSection> mSections;
  std::vector<PlainParent> mPlainParents;
  uint8_t mMaskDepth = 0;
  bool mOrderStale = true;

  // While collecting.
  std::vector<BatchEntry> mOpenEntries;
  size_t mClosedSections = 0;
  bool mOpenHasNewcomer = false;
};

}  // namespace gannet
