#pragma once

#include "platform/ui/controls/Button.h"

namespace gannet {

// A button that also reports its press and its release.
class PressButton : public Button {
public:
  Event<> onPressDown;
  Event<> onPressUp;
  // Whether the pointer was dragging at the last release.
  bool IsDragging = false;

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

private:
  void PressDown();
  void PressUp();
};

// A button that tells a press of more than half a second, in real time, from a short one. Its
// plain click comes either way.
class LongPressButton : public Button {
public:
  Event<> onLongPress;
  Event<> onClickBtn;

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

protected:
  void OnDisable() override;

private:
  void Update() override;

  bool IsHeldLong() const;
  bool CheckPosInRect(Vector2 sp) const;
  void LongPressDown();
  void OnClickBtn();

  bool isWaitUp = false;
  float starTime = 0;
};

}  // namespace gannet
