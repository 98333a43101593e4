/*
 * Works out the visible rectangle of each enabled mask in the space of the root canvas and passes
 * it to the clippables registered with it. A changed rectangle or root matrix goes to all of them,
 * otherwise just to those still in mUntold. The root and the outer mask are cached until the tree
 * around the mask changes.
 */
#include "platform/ui/canvas/RectMask2D.h"

#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/canvas/TreeSearch.h"

namespace gannet {
namespace {

std::vector<RectMask2D*>& EnabledMasks() {
  return Immortal<std::vector<RectMask2D*>>();
}

bool OverridesSorting(const Canvas& canvas) {
  return canvas.IsOverrideSorting() && !canvas.IsDying();
}

}  // namespace

// The search starts at the parent, so a mask does not clip its own object. A canvas that overrides
// sorting ends it, but a mask on that canvas's object is looked at first and still clips what is
// below.
RectMask2D* RectMask2D::Over(const Transform& transform) {
  for (const Transform* at = &transform; FindOn<Canvas>(*at, OverridesSorting) == nullptr;) {
    at = at->GetParent();
    if (at == nullptr) {
      break;
    }
    if (RectMask2D* mask = FindOn<RectMask2D>(*at, IsRunning)) {
      return mask;
    }
  }
  return nullptr;
}

void RectMask2D::SetPadding(Vector4 padding) {
  if (IsFinite(padding)) {
    mPadding = padding;
  }
}

void RectMask2D::AddClippable(IClippable& clippable) {
  Ref<IClippable>& entry = mClippables[&clippable];
  // The key is an address, which a new clippable may take over from a destroyed one. The reference
  // then no longer matches and is replaced.
  if (entry.Get() != &clippable) {
    entry = &clippable;
    mUntold.push_back(entry);
  }
}

void RectMask2D::RemoveClippable(IClippable& clippable) {
  mClippables.erase(&clippable);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
  return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint,
                                                            eventCamera, mPadding);
}

void RectMask2D::ClipAll() {
  // Callbacks may enable or disable masks, so the list is indexed and its size read each time.
  for (size_t i = 0; i < EnabledMasks().size(); ++i) {
    LogExceptions([i] { EnabledMasks()[i]->Clip(); });
  }
}

void RectMask2D::OnEnable() {
  EnabledMasks().push_back(this);
  // Makes the next Clip tell everyone, even if the rectangle is the same as before.
  mToldRect.reset();
  AnnounceBelow(GetTransform());
}

void RectMask2D::OnDisable() {
  std::erase(EnabledMasks(), this);
  mSurroundings.reset();
  mUntold.clear();
  if (GetGameObject().IsActiveInHierarchy() && !GetGameObject().IsDying()) {
    AnnounceBelow(GetTransform());
  }
}

void RectMask2D::AnnounceBelow(Transform& transform) {
  // Masks below may have cached an outer mask that is no longer the right one.
  ForEachInTree<RectMask2D>(transform, [](RectMask2D& mask) { mask.mSurroundings.reset(); });
  ForEachInTree<IClippable>(transform, [](IClippable& clipped) { clipped.RecalculateClipping(); });
}

const RectMask2D::Surroundings& RectMask2D::FindSurroundings() {
  if (!mSurroundings) {
    const Canvas* canvas = Canvas::Above(&GetTransform());
    mSurroundings = {canvas != nullptr ? &canvas->GetRootCanvas().GetTransform() : nullptr,
                     Over(GetTransform())};
  }
  return *mSurroundings;
}

Rect RectMask2D::VisibleRect() {
  const Surroundings& around = FindSurroundings();
  const Rect own = RectTransformUtility::Inset(GetRectTransform().GetRect(), mPadding);
  // Padding of 60 on both sides of a width of 100 leaves -20, which is raised to 0. Under rotation
  // the result is the upright box around the rectangle.
  const Bounds box =
      Bounds{Vector3(own.Center(), 0), Vector3(glm::max(own.Size(), Vector2(0)), 0)}.Transformed(
          RectTransformUtility::MatrixToAncestor(GetTransform(), around.root));
  if (!IsFinite(box.Min()) || !IsFinite(box.Max())) {
    return {};
  }
  const Rect rect = Rect::MinMax(box.Min(), box.Max());
  // The outer mask does the same with its own outer mask, so the whole chain is intersected.
  return around.outer ? rect.Intersection(around.outer->VisibleRect()) : rect;
}

void RectMask2D::Clip() {
  const Rect rect = VisibleRect();

  // Some clippables take the rectangle on into world space, so the root's movement counts too.
  const Transform* root = FindSurroundings().root;
  const Matrix4x4 rootMatrix = root != nullptr ? root->LocalToWorld() : Matrix4x4();
  if (rect != mToldRect || rootMatrix != mToldRootMatrix) {
    mToldRect = rect;
    mToldRootMatrix = rootMatrix;
    mUntold.clear();
    for (const auto& [address, clippable] : mClippables) {
      mUntold.push_back(clippable);
    }
  }
  while (!mUntold.empty()) {
    IClippable* clippable = mUntold.back();
    mUntold.pop_back();
    // A callback may remove other clippables, so each is looked up again just before it is told.
    if (clippable != nullptr && mClippables.contains(clippable)) {
      clippable->SetClipRect(rect, rect.width > 0 && rect.height > 0);
    }
  }
}

}  // namespace gannet
