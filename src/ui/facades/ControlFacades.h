#pragma once

#include "ui/facades/Facade.h"

namespace gannet {

// The facade of a panel's buttons.
class XUIButton {
public:
  static Button* Get(int uiId, int itemId);
  static void SetButtonEnabled(int uiId, int itemId, bool active);
  static void SetActive(int uiId, int itemId, bool b);
  static void SetInteractable(int uiId, int itemId, bool b);
  static bool GetInteractable(int uiId, int itemId);
  // It replaces the click's run-time listeners.
  static void SetOnClickFunc(int uiId, int itemId, const Action& call, bool playSound);
  // Both only look the button up.
  static void SetOnPressedFunc(int uiId, int itemId, const Action& call);
  static void SetOnPressedFunc(int uiId, int itemId, float delay, float interval,
                               const Action& call);
  static void SetOnPressInterval(int uiId, int itemId, float interval);
  static void SetAlphaHitThreshold(int uiId, int itemId, float threshold);
  // The pressed colour for 0 and 1, else the normal one.
  static void SetTargetGraphicColor(int uiId, int itemId, int state);
};

// The facade of a panel's toggles.
class XUIToggle {
public:
  static Toggle* Get(int uiId, int itemId);
  static void SetIsOn(int uiId, int itemId, bool isOn);
  static bool GetIsOn(int uiId, int itemId);
  static void SetActive(int uiId, int itemId, bool b);
  static void SetInteractable(int uiId, int itemId, bool b);
  static bool GetInteractable(int uiId, int itemId);
};

// The facade of a panel's sliders.
class XUISlider {
public:
  static Slider* Get(int uiId, int itemId);
  static void SetValue(int uiId, int itemId, float val);
  static void SetActive(int uiId, int itemId, bool b);
  static void SetMiniAndMaxValue(int uiId, int itemId, int min, int max);
  static void SetInteractable(int uiId, int itemId, bool b);
  // Earlier listeners stay.
  static void SetValueChangedFunc(int uiId, int itemId, const Callback<void(float)>& call);
  static void ClearValueChangedFunc(int uiId, int itemId);
};

// The facade of a panel's input fields.
class XUIInputField {
public:
  static InputField* Get(int uiId, int itemId);
  static void SetText(int uiId, int itemId, std::string_view text);
  static std::string GetText(int uiId, int itemId);
  // Earlier listeners stay.
  static void SetValueChangedFunc(int uiId, int itemId, const Callback<void(std::string)>& call);
  static void SetEndEditFunc(int uiId, int itemId, const Callback<void(std::string)>& call);
  static void ClearValueChangedFunc(int uiId, int itemId);
  static void ClearEndEditFunc(int uiId, int itemId);
  static void SetEnable(int uiId, int itemId, bool b);
  static void SetCharacterLimit(int uiId, int itemId, int v);
  static void SetPlaceholder(int uiId, int itemId, std::string_view str);
  // Only for a field that shows its text in a LinkImageText.
  static void SetLinkImageText(int uiId, int itemId, std::string_view text);
};

}  // namespace gannet
