/*
 * Ties the size of a frame to that of a graphic plus margins. A change of the graphic's vertices
 * reaches OnGraphicChanged, which raises a flag, and the next Update clears the flag and calls the
 * subclass's ApplyChange. ParentAdaptionSelf does all its resizing there, while
 * SelfAdaptionContent resizes itself within the callback and leaves just the layout rebuild to the
 * update.
 */
#include "ui/widgets/pointer/SizeAdapters.h"

#include "platform/base/Scope.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace gannet {

void SizeAdapter::UpdateImmediate() {
  // Cleared first, so that a change raised by ApplyChange itself is kept for the next update.
  childSizeChange = false;
  ApplyChange();
}

void SizeAdapter::OnEnable() {
  // `graphic` can be replaced while this is enabled, so the one actually hooked is remembered for
  // OnDisable to unhook.
  if ((mHeard = graphic)) {
    mHeard->onDirtyVertices += MethodCallback(this, &SizeAdapter::OnGraphicChanged);
  }
  OnGraphicChanged();
}

void SizeAdapter::OnDisable() {
  if (const Ref<Graphic> heard = std::exchange(mHeard, nullptr)) {
    heard->onDirtyVertices -= MethodCallback(this, &SizeAdapter::OnGraphicChanged);
  }
}

void SizeAdapter::Update() {
  if (childSizeChange) {
    UpdateImmediate();
  }
}

Vector2 SizeAdapter::FrameSize(const RectTransform& inner) const {
  const Vector2 size = inner.GetSizeDelta() + Vector2(left + right, bottom + top);
  return setMinSize ? Vector2(std::max(size.x, minWidth), std::max(size.y, minHeight)) : size;
}

void ParentAdaptionSelf::Awake() {
  graphic = GetComponent<Graphic>();
}

void ParentAdaptionSelf::ApplyChange() {
  RectTransform* parent = RectTransform::Of(GetTransform().GetParent());
  if (!parent) {
    return;
  }
  const Vector2 size = FrameSize(GetRectTransform());
  parent->SetSizeDelta(size);
  if (const Ref<LayoutElement> element = parent->GetComponent<LayoutElement>()) {
    element->SetPreferredWidth(size.x);
    element->SetPreferredHeight(size.y);
  }
  LayoutRebuilder::MarkLayoutForRebuild(parent);
}

// Its own resizing may change the graphic again, without end when that is the frame's own graphic.
void SelfAdaptionContent::OnGraphicChanged() {
  SizeAdapter::OnGraphicChanged();
  if (!graphic || mIsAdapting) {
    return;
  }
  const ScopedValue adapting(mIsAdapting, true);
  RectTransform& inner = graphic->GetRectTransform();
  GetRectTransform().SetSizeDelta(FrameSize(inner));
  if (changeGraphicPos) {
    const Vector2 half = GetRectTransform().GetRect().Size() * 0.5f;
    const Vector2 low = Vector2(left, bottom) - half;
    const Vector2 high = half - Vector2(right, top);
    // In a frame 200 wide with left 10 and right 30, x runs from -90 to 70, and a pivot of 0.5
    // gives -10.
    inner.SetAnchoredPosition(low + (high - low) * inner.GetPivot());
  }
}

void SelfAdaptionContent::ApplyChange() {
  LayoutRebuilder::MarkLayoutForRebuild(&GetRectTransform());
}

}  // namespace gannet
