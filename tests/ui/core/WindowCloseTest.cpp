#include "ui/core/WindowContent.h"
#include "ui/core/windows/BaseTranslation.h"
#include "ui/core/windows/XUIManager.h"

namespace gannet::test {
namespace {

// A close animation cannot be given from Lua, so this drives the manager from here.
TEST(WindowClose, AWindowReopenedDuringItsCloseAnimationStaysOpenWithTheFocus) {
  const TempFolder package;
  Runtime runtime;
  LuaState& lua = StartWindows(package);
  lua.DoString(R"(
    local Manager = Gannet.XUIManager
    Calls = { text = "" }
    for id, name in ipairs({ "under", "over" }) do
      local window = {}
      for _, event in ipairs({ "awake", "onRefresh", "onFocus", "onLoseFocus", "onDestroy" }) do
        window[event] = function() Calls.text = Calls.text .. name .. "." .. event .. " " end
      end
      Manager.AddUIInfo(id, name, 0, "Plain", window)
      Manager.Open(id, 0, nil)
    end
    Calls.text = ""
  )",
               "windows");
  const auto calls = [&] {
    return lua.DoString("local taken = Calls.text Calls.text = '' return taken", "calls").AsText();
  };
  UINode& over = *XUIManager::FindUI(2);
  const Ref<GameObject> instance = over.uiGameObject;

  ScaleTranslation shrink;
  XUIManager::Close(2, false, &shrink);
  runtime.Frames(60);
  EXPECT_EQ(calls(), "over.onLoseFocus ");
  XUIManager::Open(2, 0, nullptr, {});
  EXPECT_EQ(calls(), "over.onLoseFocus over.onFocus over.onRefresh ");

  // The animation ends after two seconds, and must not close the window any more.
  runtime.Frames(90);
  EXPECT_EQ(calls(), "");
  EXPECT_TRUE(XUIManager::IsOpen(2));
  EXPECT_EQ(XUIManager::GetFocusUI(), &over);
  EXPECT_TRUE(over.isFocus);
  EXPECT_EQ(over.uiGameObject, instance);

  // It is back in its layer and above "under", which takes the focus when it closes.
  XUIManager::Close(2, false, nullptr);
  EXPECT_EQ(calls(),
            "over.onLoseFocus over.onLoseFocus under.onFocus over.onDestroy over.onDestroy ");
  EXPECT_EQ(XUIManager::GetFocusUI(), XUIManager::FindUI(1));
  EXPECT_THAT(runtime.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace gannet::test
