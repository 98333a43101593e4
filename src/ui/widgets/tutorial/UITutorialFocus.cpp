/*
 * Runs one tutorial step on a UI element. TutorialBegin lifts the element, disables competing
 * controls and adds listeners; pointer events and button callbacks then meet in EndBy, which ends
 * the step if the trigger matches. TutorialEnd drops the highlight at once and leaves the rest of
 * the clean-up to OnDestroy. The flag mIsEnd is shared by all these paths and decides which
 * message is posted.
 */
#include "ui/widgets/tutorial/UITutorialFocus.h"

#include <ranges>

#include "core/startup/XApp.h"
#include "core/utilities/XVeskTools.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/LayoutElement.h"
#include "ui/core/controls/PressButtons.h"
#include "ui/core/effects/UIEffect.h"
#include "ui/core/panels/XUI.h"
#include "ui/widgets/hits/UIpassthrough.h"

namespace gannet {

namespace {

constexpr float LEAST_DRAG = 10;  // pixels

}  // namespace

void UITutorialFocus::Start() {
  // A step that was ended before its first update must not begin again.
  if (!mIsEnd) {
    TutorialBegin();
  }
}

void UITutorialFocus::TutorialBegin() {
  // Undoing first keeps listeners from being added twice, and keeps the states set by an earlier
  // run from being saved as the original ones. WatchPanel has to come before SwitchRivalsOff,
  // which searches mPanel, and CanvasAdd before SortExternalObject, which reads the first
  // highlight.
  UndoStep();
  WatchPanel();
  if (mNeedHighLight) {
    CanvasAdd();
  }
  SortExternalObject();
  mIsEnd = false;
  SwitchRivalsOff();
  if ((mOwnBtn = GetComponent<Button>())) {
    mOwnBtn->onClick.AddListener(MethodCallback(this, &UITutorialFocus::OnOwnButtonClicked));
    if (PressButton* pressed = mOwnBtn.As<PressButton>()) {
      pressed->onPressDown.AddListener(MethodCallback(this, &UITutorialFocus::OnOwnButtonPressed));
    }
  }
}

void UITutorialFocus::TutorialEnd(bool finishPost) {
  // The flag is set before Destroy, so OnDestroy sees a finished step and posts no retry. With
  // `finishPost` false neither message goes out.
  if (std::exchange(mIsEnd, true)) {
    return;
  }
  CanvasCancel();
  Destroy(this);
  if (finishPost) {
    XApp::PostMessage({"event_tutorial_finish", mTutorialId});
  }
}

void UITutorialFocus::AutoEnd() {
  // The invoked button may already end the step through its listeners; the second TutorialEnd then
  // returns at once.
  if (!mIsEnd && PerformAction()) {
    TutorialEnd();
  }
}

bool UITutorialFocus::PerformAction() {
  // The element's own button comes before the chosen child button, and that before a toggle.
  if (const Ref<Button> button = GetComponent<Button>()) {
    const PressButton* pressed = button.As<PressButton>();
    button->onClick.Invoke();
    if (pressed) {
      pressed->onPressDown.Invoke();
      pressed->onPressUp.Invoke();
    }
  } else if (mChildBtn) {
    mChildBtn->onClick.Invoke();
  } else if (Toggle* toggle = GetComponent<Toggle>()) {
    toggle->SetIsOn(true);
    toggle->onValueChanged.Invoke(true);
  } else {
    return false;
  }
  return true;
}

void UITutorialFocus::OnDestroy() {
  // The listeners must go, or the button and the panel would keep callbacks into a destroyed
  // component.
  ForgetChildButton();
  LeavePanel();
  UndoStep();
  DestroyImmediate(mExternalObject);
  // If the flag is still false, the step was cut short and not finished.
  if (!std::exchange(mIsEnd, true)) {
    XApp::PostMessage({"event_tutorial_retry", mTutorialId});
  }
}

// Each list and reference is emptied as it is undone, so this may run again or before any step has
// begun.
void UITutorialFocus::UndoStep() {
  CanvasCancel();
  Restore(mUIPasses);
  Restore(mOtherChildBtns);
  if (const Ref<Button> button = std::exchange(mOwnBtn, nullptr)) {
    button->onClick.RemoveListener(MethodCallback(this, &UITutorialFocus::OnOwnButtonClicked));
    if (PressButton* pressed = button.As<PressButton>()) {
      pressed->onPressDown.RemoveListener(
          MethodCallback(this, &UITutorialFocus::OnOwnButtonPressed));
    }
  }
}

// An element inside mHighLight rises with it and is not lifted separately. Otherwise the element
// is lifted first, so highLights[0] belongs to it.
void UITutorialFocus::CanvasAdd() {
  const auto lift = [this](Transform& transform) {
    HighLight lifted(transform, defaultSortingOrder);
    lifted.Apply();
    highLights.push_back(std::move(lifted));
  };
  // Lifting may give the object another transform, so each is fetched at its turn.
  if (!mHighLight || !GetTransform().IsChildOf(mHighLight->GetTransform())) {
    lift(GetTransform());
  }
  if (mHighLight) {
    lift(mHighLight->GetTransform());
  }
}

// Last first: a highlight inside another has saved what the outer one made of it.
void UITutorialFocus::CanvasCancel() {
  std::vector<HighLight> lifted = std::exchange(highLights, {});
  for (HighLight& highLight : lifted | std::views::reverse) {
    highLight.Cancel();
  }
}

void UITutorialFocus::SortExternalObject() const {
  // Without a highlight the copy is sorted against the nearest canvas above the element.
  const Canvas* below =
      highLights.empty() ? Canvas::Above(&GetTransform()) : highLights[0].GetCanvas();
  if (!mExternalObject || !below) {
    return;
  }
  // One above the canvas is enough to cover it: over a highlight at 100 the copy gets 101.
  const int order = WrapAdd(below->GetSortingOrder(), 1);
  for (const Ref<Canvas>& canvas : mExternalObject->GetComponentsInChildren<Canvas>()) {
    canvas->SetOverrideSorting(below->IsOverrideSorting());
    canvas->SetSortingLayerID(below->GetSortingLayerID());
    canvas->SetSortingOrder(order);
  }
  for (const Ref<UIEffect>& effect : mExternalObject->GetComponents<UIEffect>()) {
    effect->_sortingLayerName = below->GetSortingLayerName();
    effect->_sortingLayerID = below->GetSortingLayerID();
    effect->_sortingOrder = order;
    effect->InitSortingOrder();
  }
}

void UITutorialFocus::SwitchRivalsOff() {
  if (mNeedHighLight && mPanel) {
    for (const Ref<UIpassthrough>& pass : mPanel->GetComponentsInChildren<UIpassthrough>(true)) {
      SwitchOff(pass, mUIPasses);
    }
  }
  // Buttons on the target object stay on. Without a child button the target is the element itself.
  const GameObject* target = mChildBtn ? &mChildBtn->GetGameObject() : &GetGameObject();
  for (const Ref<Button>& button : GetComponentsInChildren<Button>(true)) {
    if (button && &button->GetGameObject() != target) {
      SwitchOff(button, mOtherChildBtns);
    }
  }
}

void UITutorialFocus::SwitchOff(Behaviour* behaviour, SavedStates& saved) {
  if (behaviour) {
    // The state is saved before the change, so a control that was already off stays off after
    // Restore.
    saved.emplace_back(behaviour, behaviour->IsEnabled());
    behaviour->SetEnabled(false);
  }
}

void UITutorialFocus::Restore(SavedStates& saved) {
  for (const auto& [behaviour, wasEnabled] : std::exchange(saved, {})) {
    if (behaviour) {
      behaviour->SetEnabled(wasEnabled);
    }
  }
}

// A closed panel waits in its pool, so its closing has to stand for its end.
void UITutorialFocus::WatchPanel() {
  // Awake and TutorialBegin both come here, so the old subscription is dropped before a new one is
  // made.
  LeavePanel();
  mPanel = GetComponentInParent<XUI>(true);
  if (mPanel) {
    mPanel->disableFunc += MethodCallback(this, &UITutorialFocus::OnPanelDisabled);
  }
}

void UITutorialFocus::LeavePanel() {
  if (const Ref<XUI> panel = std::exchange(mPanel, nullptr)) {
    panel->disableFunc -= MethodCallback(this, &UITutorialFocus::OnPanelDisabled);
  }
}

void UITutorialFocus::SetTriggerType(int trggerType) {
  mTriggerType = trggerType;
  if (trggerType != CLICK) {
    return;
  }
  ForgetChildButton();
  // The child must be chosen before TutorialBegin, since SwitchRivalsOff spares only the target
  // known at that time. An element with its own button needs no child.
  if (!GetComponent<Button>()) {
    mChildBtn = GetComponentInChildren<Button>();
  }
  if (mChildBtn) {
    mChildBtn->onClick.AddListener(MethodCallback(this, &UITutorialFocus::OnClicked));
  }
}

void UITutorialFocus::ForgetChildButton() {
  if (const Ref<Button> button = std::exchange(mChildBtn, nullptr)) {
    button->onClick.RemoveListener(MethodCallback(this, &UITutorialFocus::OnClicked));
  }
}

void UITutorialFocus::SetNeedHighLight(bool b, int sortingOrder) {
  mNeedHighLight = b;
  defaultSortingOrder = sortingOrder;
}

void UITutorialFocus::SetOrder(int order) {
  defaultSortingOrder = order;
  // Highlights that are already up move now; later ones take the stored value in CanvasAdd.
  for (HighLight& highLight : highLights) {
    highLight.SetOrder(order);
  }
}

Ref<GameObject> UITutorialFocus::AddExternalObject(GameObject* obj, float off_x, float off_y,
                                                   float off_z) {
  const Ref<GameObject> source = obj;
  // The old copy goes before the source is tested, so a null `obj` simply removes it.
  DestroyImmediate(mExternalObject);
  if (!source) {
    return nullptr;
  }
  const Ref<GameObject> copy = mExternalObject = Instantiate(*source, &GetTransform());
  // A layout group on the element would otherwise place the copy itself and override the offset.
  copy->GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);
  XVeskTools::ToInitTransform(copy->GetTransform());
  // The offset comes after ToInitTransform, so that it has the last word on the position.
  copy->GetTransform().SetLocalPosition({off_x, off_y, off_z});
  copy->SetActive(true);
  return copy;
}

void UITutorialFocus::OnDrag(PointerEventData& event) {
  // Squares are compared to avoid a root. A drag of (6, 8) gives exactly 100 and is not enough;
  // (7, 8) gives 113 and ends the step.
  if (SqrMagnitude(event.position - event.pressPosition) > LEAST_DRAG * LEAST_DRAG) {
    EndBy(DRAG);
  }
}

// A button that closes its own window has hidden the element before the click gets here.
void UITutorialFocus::OnOwnButtonClicked() {
  // While the element is still active, OnPointerClick handles the click.
  if (!GetGameObject().IsActiveInHierarchy()) {
    OnClicked();
  }
}

// The same for a press.
void UITutorialFocus::OnOwnButtonPressed() {
  if (!GetGameObject().IsActiveInHierarchy()) {
    EndBy(PRESS);
  }
}

// Every trigger passes through here, so an event of another kind leaves the step running.
void UITutorialFocus::EndBy(TriggerType trigger) {
  if (mTriggerType == trigger) {
    TutorialEnd();
  }
}

}  // namespace gannet
