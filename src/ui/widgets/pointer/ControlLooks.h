#pragma once

#include "platform/ui/controls/Button.h"

namespace gannet {

class Toggle;

// Fades graphics in and out, and swaps two objects, with the toggle beside it.
class ToggleFade : public Behaviour {
public:
  std::vector<Ref<Graphic>> graphics;
  Ref<GameObject> m_object;       // active while the toggle is on
  Ref<GameObject> m_base_object;  // active while it is off; needs `m_object`
  float fadeTime = 0.1f;

protected:
  void OnEnable() override;

private:
  void OnValueChanged(bool on);
  void Show(float duration);

  Ref<Toggle> toggle;
  bool isOn = false;
};

// A button that tints every graphic at and below the parent of its target graphic.
class MultiImageButton : public Button {
protected:
  void DoStateTransition(SelectionState state, bool instant) override;

private:
  std::vector<Ref<Graphic>> m_graphics;
};

}  // namespace gannet
