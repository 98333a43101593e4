/*
 * Flips a state on a click or key, fades the check mark to it, and keeps the toggles of a group
 * exclusive. Changes of state go through Switch, which asks the group, shows the result, switches
 * the others off and then notifies. A toggle is in its group's list while it is enabled, and on
 * joining while on it switches the others off.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/ui/graphics/Graphic.h"

namespace gannet {
namespace {

constexpr float FADE_SECONDS = 0.1f;

}  // namespace

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  const auto found = std::ranges::find_if(
      mToggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
  return found != mToggles.end() ? *found : nullptr;
}

void Toggle::SetGraphic(Graphic* checkMark) {
  mGraphic = checkMark;
  ShowCheckMark(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
  LeaveGroup();
  mGroup = group;
  JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) {
    SetIsOn(!mIsOn);
  }
}

void Toggle::OnKey(KeyEventData& event) {
  if (Confirms(event)) {
    SetIsOn(!mIsOn);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowCheckMark(true);
  JoinGroup();
}

void Toggle::OnDisable() {
  LeaveGroup();
  Selectable::OnDisable();
}

void Toggle::Switch(bool on, bool notify) {
  if (on == mIsOn) {
    return;
  }
  mIsOn = on;
  // mIsOn is already false here, so ActiveToggle can find only another toggle. If there is none,
  // this one goes back on, with no fade and no notice.
  if (!on && IsGrouped() && !mGroup->allowSwitchOff && !mGroup->ActiveToggle()) {
    mIsOn = true;
    return;
  }
  ShowCheckMark(!IsActiveAndEnabled());
  SwitchOthersOff(notify);
  // Switching the others off calls their listeners, which may have switched this toggle again. Its
  // state is checked so that no outdated value is sent.
  if (notify && MayNotify() && mIsOn == on) {
    onValueChanged.Invoke(on);
  }
}

bool Toggle::IsGrouped() const {
  return IsActiveAndEnabled() && mGroup && mGroup->IsEnabled();
}

void Toggle::JoinGroup() {
  if (mGroup && IsActiveAndEnabled()) {
    mGroup->mToggles.push_back(this);
    SwitchOthersOff(true);
  }
}

void Toggle::LeaveGroup() {
  if (mGroup) {
    // Entries whose toggle no longer exists are dropped along the way.
    std::erase_if(mGroup->mToggles,
                  [this](const Toggle* other) { return !other || other == this; });
  }
}

void Toggle::SwitchOthersOff(bool notify) {
  if (!IsGrouped()) {
    return;
  }
  // The loop runs over a copy because listeners may make toggles join or leave. mIsOn is read
  // again each time, as a listener may have switched this one off.
  for (const Ref<Toggle>& other : std::vector(mGroup->mToggles)) {
    if (mIsOn && other && other != this) {
      other->Switch(false, notify);
    }
  }
}

void Toggle::ShowCheckMark(bool instant) {
  if (mGraphic) {
    mGraphic->CrossFadeAlpha(mIsOn ? 1 : 0, instant ? 0 : FADE_SECONDS, true);
  }
}

}  // namespace gannet
