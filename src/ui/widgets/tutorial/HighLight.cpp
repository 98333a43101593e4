/*
 * Raises an object and everything sorted below it into one sorting layer, and later restores the
 * old sorting. Apply first saves and shifts the nested effects and canvases, then takes or adds a
 * canvas and a raycaster on the object itself. Cancel undoes this in the opposite order, using the
 * saved lists and the mPrev values.
 */
#include "ui/widgets/tutorial/HighLight.h"

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/graphics/Graphic.h"
#include "ui/core/effects/UIEffect.h"

namespace gannet {

namespace {

constexpr std::string_view LIFTED_LAYER = "Pop";

void Sort(Canvas& canvas, std::string_view layerName, int order) {
  canvas.SetSortingLayerName(layerName);
  canvas.SetSortingOrder(order);
}

void Sort(UIEffect& effect, std::string_view layerName, int order) {
  effect._sortingLayerName = layerName;
  effect._sortingOrder = order;
  effect.InitSortingOrder();
}

// Starts at the first graphic, if there is one, so the order is that of the canvas which sorts
// what is seen. Without a canvas it is 0.
int BaseOrder(const Transform& transform) {
  const Ref<Graphic> graphic = transform.GetComponentInChildren<Graphic>();
  const Canvas* canvas = Canvas::Above(graphic ? &graphic->GetTransform() : &transform);
  return canvas ? canvas->GetSortingOrder() : 0;
}

void ResortCanvasAbove(const Transform* transform) {
  // A canvas that is off is left alone, because the toggle would end by switching it on.
  if (Canvas* canvas = Canvas::Above(transform); canvas && canvas->IsActiveAndEnabled()) {
    canvas->SetEnabled(false);
    canvas->SetEnabled(true);
  }
}

}  // namespace

template <class T>
void HighLight::LiftAll(std::vector<SavedSorting<T>>& saved, int shift) {
  // One shift for all keeps their order among themselves. With a target of 100 and a base of 5 the
  // shift is 95, so an effect at 7 goes to 102.
  for (const Ref<T>& sorted : transform->GetComponentsInChildren<T>()) {
    saved.push_back(
        {sorted, std::string(sorted->GetSortingLayerName()), sorted->GetSortingOrder()});
    Sort(*sorted, LIFTED_LAYER, WrapAdd(sorted->GetSortingOrder(), shift));
  }
}

template <class T>
void HighLight::PutAllBack(std::vector<SavedSorting<T>>& saved) {
  // The list is emptied first, so a second call finds nothing to restore.
  for (const auto& [sorted, layerName, order] : std::exchange(saved, {})) {
    if (sorted) {
      Sort(*sorted, layerName, order);
    }
  }
}

void HighLight::Apply() {
  mIsLifted = true;
  // The base order must be read before the object gets a canvas or any sorting is changed.
  const int shift = WrapSubtract(defaultSortingOrder, BaseOrder(*transform));
  LiftAll(mUIEff, shift);
  LiftAll(mUICanvas, shift);
  TakeCanvas();
  TakeRaycaster();
  mCanvas->SetOverrideSorting(true);
  Sort(*mCanvas, LIFTED_LAYER, defaultSortingOrder);
  mCanvas->SetAdditionalShaderChannels(mPrevACSC | AdditionalCanvasShaderChannels::ALL);
}

// It runs after LiftAll, so for a canvas that the object already had, the layer and order read
// here may be the lifted ones. The true ones are then in mUICanvas.
void HighLight::TakeCanvas() {
  mHasCanvas = transform->GetComponent<Canvas>() != nullptr;
  mCanvas = transform->GetGameObject().GetOrAddComponent<Canvas>();
  mPrevOverSort = mCanvas->IsOverrideSorting();
  mPrevSortLayer = mCanvas->GetSortingLayerName();
  mPrevSortOrder = mCanvas->GetSortingOrder();
  mPrevACSC = mCanvas->GetAdditionalShaderChannels();
}

void HighLight::TakeRaycaster() {
  mHasRaycaster = transform->GetComponent<GraphicRaycaster>() != nullptr;
  mRaycaster = transform->GetGameObject().GetOrAddComponent<GraphicRaycaster>();
  mPrevRaycasterEnable = mRaycaster->IsEnabled();
  mRaycaster->SetEnabled(true);
}

void HighLight::Cancel() {
  if (!std::exchange(mIsLifted, false)) {
    return;
  }
  if (const Ref<GraphicRaycaster> raycaster = std::exchange(mRaycaster, nullptr)) {
    mHasRaycaster ? raycaster->SetEnabled(mPrevRaycasterEnable) : DestroyImmediate(raycaster);
  }
  if (const Ref<Canvas> canvas = std::exchange(mCanvas, nullptr); canvas && mHasCanvas) {
    canvas->SetOverrideSorting(mPrevOverSort);
    Sort(*canvas, mPrevSortLayer, mPrevSortOrder);
    canvas->SetAdditionalShaderChannels(mPrevACSC);
  } else {
    DestroyImmediate(canvas);
  }
  // The lists come after the canvas, since they were saved first and hold the sorting from before
  // the lift.
  PutAllBack(mUIEff);
  PutAllBack(mUICanvas);
  ResortCanvasAbove(transform);
}

void HighLight::SetOrder(int order) {
  defaultSortingOrder = order;
  // Before Apply the order is only stored, and Apply then uses it.
  if (mCanvas) {
    mCanvas->SetSortingOrder(order);
  }
}

Canvas* HighLight::GetCanvas() const {
  return mCanvas;
}

}  // namespace gannet
