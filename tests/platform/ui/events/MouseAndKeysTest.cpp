// What a test script's single finger cannot play: the mouse, its wheel, and held keys.
#include <gtest/gtest.h>

#include "platform/host/Clipboard.h"
#include "platform/host/Input.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollRect.h"
#include "support/Runtime.h"

namespace gannet {
namespace {

const Vector2 MIDDLE{360, 640};

class MouseAndKeys : public testing::Test {
protected:
  // The control is 100 units square, in the middle of the screen, with one child.
  template <class T>
  Ref<T> Spawn(std::string_view control, std::string_view child = R"({"type": "RectTransform"})") {
    // Doubled braces are literal JSON. The two single pairs take the arguments in order: control
    // goes beside A's Image, and child becomes B's only component, which the control can name as
    // A/B.
    const Ref<GameObject> root = mRuntime.Spawn(fmt::format(
        R"({{"components": [{{"type": "Canvas"}}, {{"type": "GraphicRaycaster"}},
                           {{"type": "EventSystem"}}, {{"type": "StandardInputModule"}}],
            "children": [{{"name": "A", "components": [{{"type": "Image"}}, {}],
                          "children": [{{"name": "B", "components": [{}]}}]}}]}})",
        control, child));
    mRuntime.Frames(1);
    return root->GetComponentInChildren<T>();
  }

  void MoveTo(Vector2 position) {
    Input::QueueMouseMove(position);
    mRuntime.Frames(1);
  }

  void Click(int button) {
    // Both events are queued before a frame runs, so a press and release within one frame must
    // still count as a click. It lands where the last MoveTo left the pointer.
    Input::QueueMouseButton(button, true);
    Input::QueueMouseButton(button, false);
    mRuntime.Frames(2);
  }

  // The held key comes up in the very frame in which the other goes down, as a quick hand does it.
  void Chord(std::string_view held, std::string_view key) {
    // The held key gets a frame to itself and so is down before the other arrives. Then the
    // queue's order matters: key must be handled before the release of held behind it.
    Input::QueueKey(held, true);
    mRuntime.Frames(1);
    Input::QueueKey(key, true);
    Input::QueueKey(held, false);
    Input::QueueKey(key, false);
    mRuntime.Frames(2);
  }

  test::Runtime mRuntime;
};

TEST_F(MouseAndKeys, OnlyTheLeftButtonClicksAndAFingerClicksOnce) {
  const Ref<Button> button = Spawn<Button>(R"({"type": "Button"})");
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  MoveTo(MIDDLE);
  EXPECT_EQ(button->CurrentState(), SelectionState::Highlighted);
  MoveTo({0, 0});
  EXPECT_EQ(button->CurrentState(), SelectionState::Normal);

  MoveTo(MIDDLE);
  Click(1);
  EXPECT_EQ(clicks, 0);
  Click(0);
  EXPECT_EQ(clicks, 1);

  // No frame runs between the touch's start and end. The count may rise by one only, from 1 to 2.
  Input::QueueTouch(0, MIDDLE, TouchPhase::Began);
  Input::QueueTouch(0, MIDDLE, TouchPhase::Ended);
  mRuntime.Frames(4);
  EXPECT_EQ(clicks, 2);
}

TEST_F(MouseAndKeys, TheWheelScrollsUpToTheEdge) {
  const Ref<ScrollRect> view = Spawn<ScrollRect>(
      R"({"type": "ScrollRect", "content": "A/B", "movementType": "Clamped", "scrollSensitivity": 30})",
      R"({"type": "RectTransform", "sizeDelta": [100, 200]})");
  MoveTo(MIDDLE);
  // Content 200 high in a view of 100 can move 50 from its centred start. One notch moves it 30; a
  // second would make 60 and is clamped to 50.
  for (const float expected : {30, 50}) {
    Input::QueueScroll({0, -1});
    mRuntime.Frames(1);
    EXPECT_FLOAT_EQ(view->content->GetAnchoredPosition().y, expected);
  }
}

TEST_F(MouseAndKeys, AFieldCutsAndPastesButKeepsAPasswordToItself) {
  const Ref<InputField> field = Spawn<InputField>(
      R"({"type": "InputField", "text": "a\nbc", "multiLine": true, "textComponent": "A/B"})",
      R"({"type": "Text"})");
  field->ActivateInputField();
  // Shift and Left select the c, the cut leaves b alone on its line, and each paste adds one c.
  Chord("Shift", "Left");
  Chord("Control", "X");
  Chord("Control", "V");
  Chord("Control", "V");
  EXPECT_EQ(field->GetText(), "a\nbcc");

  field->SetContentType(InputContentType::Password);
  // The clipboard still holds the c of the cut; a copy that worked here would replace it.
  Chord("Control", "A");
  Chord("Control", "C");
  EXPECT_EQ(Clipboard::GetText(), "c");
}

}  // namespace
}  // namespace gannet
