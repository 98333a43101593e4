#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/controls/Selectable.h"

namespace gannet {

class Toggle;

// Lets at most one of the enabled toggles that name it be on.
class ToggleGroup : public Behaviour {
public:
  // Whether the one that is on may be switched off.
  bool allowSwitchOff = false;

  Ref<Toggle> ActiveToggle() const;

private:
  friend class Toggle;

  std::vector<Ref<Toggle>> mToggles;
};

// A switch that a click, Return or Space flips. Its check mark shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public IKeyHandler {
public:
  Event<bool> onValueChanged;

  bool IsOn() const { return mIsOn; }
  void SetIsOn(bool on) { Switch(on, true); }
  void SetIsOnWithoutNotify(bool on) { Switch(on, false); }

  Ref<Graphic> GetGraphic() const { return mGraphic; }
  void SetGraphic(Graphic* checkMark);
  Ref<ToggleGroup> GetGroup() const { return mGroup; }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& event) override;
  void OnKey(KeyEventData& event) override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void Switch(bool on, bool notify);
  bool IsGrouped() const;
  void JoinGroup();
  void LeaveGroup();
  void SwitchOthersOff(bool notify);
  void ShowCheckMark(bool instant);

  Ref<Graphic> mGraphic;
  Ref<ToggleGroup> mGroup;
  bool mIsOn = false;
};

}  // namespace gannet
