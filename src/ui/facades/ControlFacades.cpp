#include "ui/facades/ControlFacades.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "ui/facades/XUIText.h"
#include "ui/text/links/LinkImageText.h"
#include "ui/widgets/pointer/OnButtonEvent.h"

namespace gannet {

Button* XUIButton::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::buttons, "Button");
}

void XUIButton::SetButtonEnabled(int uiId, int itemId, bool active) {
  IfFound(Get(uiId, itemId), &Button::SetEnabled, active);
}

void XUIButton::SetActive(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), SetElementActive, b);
}

void XUIButton::SetInteractable(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), &Button::SetInteractable, b);
}

bool XUIButton::GetInteractable(int uiId, int itemId) {
  return IfFound(Get(uiId, itemId), &Button::GetInteractable);
}

void XUIButton::SetOnClickFunc(int uiId, int itemId, const Action& call, bool playSound) {
  if (auto* button = Get(uiId, itemId)) {
    button->onClick.RemoveAllListeners();
    if (playSound) {
      button->onClick.AddListener([uiId] { IfFound(XUI::GetUI(uiId), &XUI::ButtonSoundPlay, -1); });
    }
    button->onClick.AddListener(call);
  }
}

void XUIButton::SetOnPressedFunc(int uiId, int itemId, const Action&) {
  Get(uiId, itemId);
}

void XUIButton::SetOnPressedFunc(int uiId, int itemId, float, float, const Action&) {
  Get(uiId, itemId);
}

void XUIButton::SetOnPressInterval(int uiId, int itemId, float interval) {
  if (OnButtonPress* press = Companion<OnButtonPress>(Get(uiId, itemId))) {
    press->interval = interval;
  }
}

void XUIButton::SetAlphaHitThreshold(int uiId, int itemId, float threshold) {
  if (Image* image = Companion<Image>(Get(uiId, itemId))) {
    image->alphaHitTestMinimumThreshold = threshold;
  }
}

void XUIButton::SetTargetGraphicColor(int uiId, int itemId, int state) {
  if (auto* button = Get(uiId, itemId)) {
    const ColorBlock colors = button->GetColors();
    IfFound(button->GetTargetGraphic().Get(), &Graphic::SetColor,
            state == 0 || state == 1 ? colors.pressedColor : colors.normalColor);
  }
}

Toggle* XUIToggle::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::toggles, "Toggle");
}

void XUIToggle::SetIsOn(int uiId, int itemId, bool isOn) {
  IfFound(Get(uiId, itemId), &Toggle::SetIsOn, isOn);
}

bool XUIToggle::GetIsOn(int uiId, int itemId) {
  return IfFound(Get(uiId, itemId), &Toggle::IsOn);
}

void XUIToggle::SetActive(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), SetElementActive, b);
}

void XUIToggle::SetInteractable(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), &Toggle::SetInteractable, b);
}

bool XUIToggle::GetInteractable(int uiId, int itemId) {
  return IfFound(Get(uiId, itemId), &Toggle::GetInteractable);
}

Slider* XUISlider::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::sliders, "Slider");
}

void XUISlider::SetValue(int uiId, int itemId, float val) {
  IfFound(Get(uiId, itemId), &Slider::SetValue, val);
}

void XUISlider::SetActive(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), SetElementActive, b);
}

void XUISlider::SetMiniAndMaxValue(int uiId, int itemId, int min, int max) {
  if (auto* slider = Get(uiId, itemId)) {
    slider->SetMinValue(static_cast<float>(min));
    slider->SetMaxValue(static_cast<float>(max));
  }
}

void XUISlider::SetInteractable(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), &Slider::SetInteractable, b);
}

void XUISlider::SetValueChangedFunc(int uiId, int itemId, const Callback<void(float)>& call) {
  if (auto* slider = Get(uiId, itemId)) {
    slider->onValueChanged.AddListener(call);
  }
}

void XUISlider::ClearValueChangedFunc(int uiId, int itemId) {
  if (auto* slider = Get(uiId, itemId)) {
    slider->onValueChanged.RemoveAllListeners();
  }
}

InputField* XUIInputField::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::inputFields, "InputField");
}

void XUIInputField::SetText(int uiId, int itemId, std::string_view text) {
  IfFound(Get(uiId, itemId), &InputField::SetText, text);
}

std::string XUIInputField::GetText(int uiId, int itemId) {
  return IfFound(Get(uiId, itemId), &InputField::GetText);
}

void XUIInputField::SetValueChangedFunc(int uiId, int itemId,
                                        const Callback<void(std::string)>& call) {
  if (auto* field = Get(uiId, itemId)) {
    field->onValueChanged.AddListener(call);
  }
}

void XUIInputField::SetEndEditFunc(int uiId, int itemId, const Callback<void(std::string)>& call) {
  if (auto* field = Get(uiId, itemId)) {
    field->onEndEdit.AddListener(call);
  }
}

void XUIInputField::ClearValueChangedFunc(int uiId, int itemId) {
  if (auto* field = Get(uiId, itemId)) {
    field->onValueChanged.RemoveAllListeners();
  }
}

void XUIInputField::ClearEndEditFunc(int uiId, int itemId) {
  if (auto* field = Get(uiId, itemId)) {
    field->onEndEdit.RemoveAllListeners();
  }
}

void XUIInputField::SetEnable(int uiId, int itemId, bool b) {
  IfFound(Get(uiId, itemId), &InputField::SetEnabled, b);
}

void XUIInputField::SetCharacterLimit(int uiId, int itemId, int v) {
  IfFound(Get(uiId, itemId), &InputField::SetCharacterLimit, v);
}

void XUIInputField::SetLinkImageText(int uiId, int itemId, std::string_view text) {
  InputField* field = Get(uiId, itemId);
  if (LinkImageText* label = IfFound(field, &InputField::GetTextComponent).As<LinkImageText>()) {
    field->SetText(XUIText::ParseLinkImageText(label, text, true));
  }
}

void XUIInputField::SetPlaceholder(int uiId, int itemId, std::string_view str) {
  if (const Ref<Text> text = IfFound(Get(uiId, itemId), &InputField::GetPlaceholder).As<Text>()) {
    text->SetText(str);
  }
}

}  // namespace gannet
