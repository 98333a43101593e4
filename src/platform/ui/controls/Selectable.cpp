/*
 * Reduces hover, press, selection and interactability to one state and shows it as a tint or a
 * substitute sprite. The event handlers update their flag and call ShowState, which works the
 * state out afresh and hands it to the virtual DoStateTransition. Select only asks the event
 * system; the flag is set when OnSelect arrives. ClearLook takes off the present look and has to
 * run before the transition or the graphic is replaced.
 */
#include "platform/ui/controls/Selectable.h"

#include "platform/render/textures/Sprite.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"

namespace gannet {

Color ColorBlock::TintOf(SelectionState state) const {
  // The order has to match the enumerators of SelectionState, whose number is the index.
  const Color colors[] = {normalColor, highlightedColor, pressedColor, selectedColor,
                          disabledColor};
  const auto index = static_cast<int>(state);
  return (InRange(colors, index) ? colors[index] : Color::BLACK) * colorMultiplier;
}

Ref<Sprite> SpriteState::SpriteOf(SelectionState state) const {
  switch (state) {
    case SelectionState::Highlighted:
      return highlightedSprite;
    case SelectionState::Pressed:
      return pressedSprite;
    case SelectionState::Selected:
      return selectedSprite;
    case SelectionState::Disabled:
      return disabledSprite;
    default:
      return nullptr;
  }
}

void Selectable::SetInteractable(bool interactable) {
  if (std::exchange(mInteractable, interactable) == interactable) {
    return;
  }
  if (const Ref<EventSystem> system = EventSystem::Current();
      system && !interactable && mSelected) {
    // The switch is already off here, so a state shown during this call is Disabled and not
    // Normal.
    system->SetSelectedGameObject(nullptr);
  }
  ShowState();
}

bool Selectable::IsInteractable() const {
  return mInteractable && CanvasGroup::AllowsInteraction(GetTransform());
}

void Selectable::SetTransition(Transition transition) {
  // Uses the old transition; after the change it could no longer tell whether a tint or a sprite
  // has to be removed.
  ClearLook();
  mTransition = transition;
  ShowState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
  mColors = colors;
  ShowState();
}

void Selectable::SetSpriteState(const SpriteState& sprites) {
  mSpriteState = sprites;
  ShowState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The former graphic would otherwise keep the tint or sprite of the last state.
  ClearLook();
  mTargetGraphic = graphic;
  ShowState(true);
}

SelectionState Selectable::CurrentState() const {
  // The order of the checks is the precedence: a control that is both selected and hovered shows
  // Selected, and a disabled one shows Disabled even while pressed.
  if (!IsInteractable()) {
    return SelectionState::Disabled;
  }
  if (mPressed) {
    return SelectionState::Pressed;
  }
  if (mSelected) {
    return SelectionState::Selected;
  }
  return mHovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
  if (const Ref<EventSystem> system = EventSystem::Current()) {
    system->SetSelectedGameObject(&GetGameObject());
  }
}

void Selectable::OnPointerEnter(PointerEventData&) {
  mHovered = true;
  ShowState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  mHovered = false;
  ShowState();
}

void Selectable::OnPointerDown(PointerEventData& event) {
  // Another button leaves the flag alone. Leaving the control does not clear it either; that takes
  // the release of the left button or disabling.
  mPressed |= event.IsLeftButton();
  ShowState();
}

void Selectable::OnPointerUp(PointerEventData& event) {
  mPressed &= !event.IsLeftButton();
  ShowState();
}

void Selectable::OnSelect(BaseEventData&) {
  mSelected = true;
  ShowState();
}

void Selectable::OnDeselect(BaseEventData&) {
  mSelected = false;
  ShowState();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (mTransition == Transition::ColorTint && mTargetGraphic) {
    mTargetGraphic->CrossFadeColor(mColors.TintOf(state), instant ? 0 : mColors.fadeDuration, true,
                                   true);
  } else if (Image* image = mTargetGraphic.As<Image>();
             image && mTransition == Transition::SpriteSwap) {
    image->SetOverrideSprite(mSpriteState.SpriteOf(state));
  }
}

bool Selectable::Confirms(const KeyEventData& event) const {
  return (event.key == "Return" || event.key == "Space") && IsUsable();
}

void Selectable::Awake() {
  if (!mTargetGraphic) {
    mTargetGraphic = GetComponent<Graphic>();
  }
}

void Selectable::OnEnable() {
  // Without a fade, so the control appears in its present state at once.
  ShowState(true);
}

// It gives the selection up, so that a pooled window does not come back with the keyboard.
void Selectable::OnDisable() {
  mHovered = mPressed = false;
  const Ref<EventSystem> system = EventSystem::Current();
  // The flag is cleared before the event system hears of it, and also when there is none.
  if (std::exchange(mSelected, false) && system) {
    system->SetSelectedGameObject(nullptr);
  }
  ClearLook();
}

void Selectable::ShowState(bool instant) {
  // Setters may be called on an inactive control: the values are stored, and OnEnable shows them.
  if (IsActiveAndEnabled()) {
    DoStateTransition(CurrentState(), instant);
  }
}

void Selectable::ClearLook() {
  if (mTransition == Transition::ColorTint && mTargetGraphic) {
    mTargetGraphic->SetTint(Color::WHITE);
  } else {
    // The qualified call bypasses overrides, so only the look that this class gives is reset. For
    // a sprite swap, Normal has no sprite and so clears the substitute.
    Selectable::DoStateTransition(SelectionState::Normal, true);
  }
}

}  // namespace gannet
