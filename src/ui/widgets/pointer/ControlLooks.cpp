/*
 * Gives two controls their looks. `ToggleFade` copies the toggle's state into `isOn` and shows it,
 * at once when enabled and over `fadeTime` when the toggle changes. `MultiImageButton` spreads the
 * colour tint of one graphic over a group, and leaves other transitions to `Button`.
 */
#include "ui/widgets/pointer/ControlLooks.h"

#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Graphic.h"

namespace gannet {

void ToggleFade::OnEnable() {
  // The listener is added when the toggle is first found, so enabling again adds no second one.
  if (!toggle && (toggle = GetComponent<Toggle>())) {
    toggle->onValueChanged.AddListener(MethodCallback(this, &ToggleFade::OnValueChanged));
  }
  if (toggle) {
    Show(0);
  }
}

void ToggleFade::OnValueChanged(bool /*on*/) {
  if (toggle && isOn != toggle->IsOn()) {
    Show(fadeTime);
  }
}

void ToggleFade::Show(float duration) {
  isOn = toggle->IsOn();
  for (const Ref<Graphic>& graphic : graphics) {
    if (graphic) {
      graphic->CrossFadeAlpha(isOn ? 1 : 0, duration, true);
    }
  }
  if (m_object) {
    m_object->SetActive(isOn);
    if (m_base_object) {
      m_base_object->SetActive(!isOn);
    }
  }
}

void MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
  const Ref<Graphic> target = GetTargetGraphic();
  if (GetTransition() != Transition::ColorTint || !target) {
    Button::DoStateTransition(state, instant);
    return;
  }
  // Gathered at the first tint and then kept; graphics added later are not tinted.
  if (m_graphics.empty()) {
    const Ref<Transform> parent = target->GetTransform().GetParent();
    m_graphics = (parent ? *parent : target->GetTransform()).GetComponentsInChildren<Graphic>();
  }
  const ColorBlock colors = GetColors();
  for (const Ref<Graphic>& graphic : m_graphics) {
    if (graphic) {
      graphic->CrossFadeColor(colors.TintOf(state), instant ? 0 : colors.fadeDuration, true, true);
    }
  }
}

}  // namespace gannet
