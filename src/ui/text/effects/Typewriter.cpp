/*
 * Types a string out by showing a UTF-16 prefix that grows with each elapsed tick; Show resets the
 * count and enables the component, and Update disables it past the end.
 */
#include "ui/text/effects/Typewriter.h"

#include "platform/base/Utf.h"
#include "platform/ui/text/Text.h"

namespace gannet {

float Typewriter::Show(std::string_view str, float t) {
  timespace = t;
  showText = str;
  lasttime = 0;
  index = 0;
  SetEnabled(true);
  return static_cast<float>(Utf16Length(showText)) * t;
}

void Typewriter::StopTypewriter() {
  if (!lable) {
    lable = GetComponent<Text>();
  }
  SetEnabled(false);
  if (lable) {
    lable->SetText(showText);
  }
}

void Typewriter::Start() {
  lable = GetComponent<Text>();
  if (lable && showText.empty()) {
    showText = lable->GetText();
    lable->SetText("");
  }
}

void Typewriter::Update() {
  if (!lable || !(timespace < Time::Unscaled() - lasttime)) {
    return;
  }
  lasttime = Time::Unscaled();
  // For "abc" three ticks show a, ab and abc; the fourth disables.
  if (++index > Utf16Length(showText)) {
    SetEnabled(false);
  } else {
    lable->SetText(Utf16Prefix(showText, index));
  }
}

}  // namespace gannet
