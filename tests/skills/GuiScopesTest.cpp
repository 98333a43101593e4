/*
 * Draws GUI scopes from a test panel and clicks or scrolls on them through queued input, to check
 * the layout and that each scope puts back what it changed. A test fills the panel's contents with
 * a function, and running frames calls it.
 */
#include "platform/host/Input.h"
#include "skills/Stage.h"
#include "skills/editor/GuiScopes.h"

namespace gannet::skills {
namespace {

class Panel : public GuiBehaviour {
public:
  void OnGUI() override { contents(); }

  std::function<void()> contents;
};

class SkillGui : public Stage {
protected:
  // From the top left.
  void Click(float x, float y) {
    // Touches count from the bottom of a screen 1280 high, so y is turned over: 250 becomes 1030.
    // Press and release each get a frame of their own.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      Input::QueueTouch(0, {x, 1280 - y}, phase);
      runtime.Frames(1);
    }
  }

  Ref<Panel> panel = Create<GameObject>()->AddComponent<Panel>();
};

TEST_F(SkillGui, ScopesLayOutControlsAndRestoreTheState) {
  Lines clicked;
  panel->contents = [&] {
    const GUIBeginArea area({100, 200, 400, 300}, {}, "box");
    const GUIContents contents(false);
    const GUIBeginHorizontal row;
    for (const char* name : {"first", "off", "third"}) {
      const GUIEnable enable(name[0] != 'o');
      const GUIChangeBackgroundColor background(Color::RED);
      const GUIChangeColor tint(Color::GRAY);
      // White on each pass shows that the scopes of the previous button restored the colour when
      // they ended.
      EXPECT_EQ(background.PreviousColor, Color::WHITE);
      if (GuiLayout::Button(name, {100, 60})) {
        clicked.push_back(name);
      }
    }
  };
  runtime.Frames(2);
  // The area starts at x = 100 and the buttons are 100 wide, so these points fall on the third,
  // the disabled and the first.
  for (const float x : {370.0f, 260.0f, 150.0f}) {
    Click(x, 250);
  }
  EXPECT_THAT(clicked, ElementsAre("third", "first"));
}

TEST_F(SkillGui, AScrollViewFollowsBothItsCallerAndTheWheel) {
  gannet::Vector2 position(0, 100);
  panel->contents = [&] {
    const GUIBeginScrollView view(position, GuiLayoutOptions{300, 200});
    // Writing the scroll back is what carries a wheel movement into the next frame.
    position = view.Scroll;
    GuiLayout::Space(5000);
  };
  runtime.Frames(3);
  EXPECT_EQ(position.y, 100);
  Input::QueueMouseMove({100, 1200});
  Input::QueueScroll({0, -1});
  runtime.Frames(3);
  EXPECT_GT(position.y, 100);
}

TEST_F(SkillGui, MisplacedCallsAreErrorsAndTheNextFrameDraws) {
  EXPECT_THROW(GUIBeginVertical(), InvalidOperationException);
  panel->contents = [] {
    GuiLayout::BeginScrollView({});
    GuiLayout::BeginVertical();
    GuiLayout::EndArea();
    throw Exception("left open");
  };
  runtime.Frames(2);
  // EndArea reports its error without throwing, since the exception after it is still logged.
  EXPECT_THAT(runtime.TakeErrors(),
              ElementsAre(testing::HasSubstr("GUI group"), testing::HasSubstr("left open"),
                          testing::_, testing::_));
}

}  // namespace

}  // namespace gannet::skills
