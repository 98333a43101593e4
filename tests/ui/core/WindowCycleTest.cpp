/*
 * Checks that opening and closing a window over and over leaks nothing. One cycle sets the
 * baseline, a thousand more follow, and the live Lua handles, live objects and references to the
 * "blue" bundle must then be what they were.
 */
#include "resources/bundles/XAssetBundleManager.h"
#include "ui/core/WindowContent.h"

namespace gannet::test {
namespace {

auto TakeStock() {
  const int bundle = XAssetBundleManager::AssetNameToIndex("blue");
  return std::tuple(LuaHandle::LiveCount(), Object::LiveCount(),
                    XAssetBundleManager::GetInfo(bundle)->refCount);
}

TEST(WindowCycle, AThousandOpensLeaveAsMuchAsTheFirst) {
  const TempFolder package;
  Runtime runtime;
  LuaState& lua = StartWindows(package);
  // Each opening replaces an image twice, "green" and then "blue", and sets a click handler that
  // captures the window. These are the references that closing has to give back. Both assets are
  // loaded up front, so the bundles are there before the first count.
  lua.DoString(R"(
    local Manager = Gannet.XUIManager
    for _, name in ipairs({ "blue", "green" }) do Gannet.XAssetBundleManager.LoadAsset(name) end
    local window = { update = function() end, onDestroy = function() end, playSE = function() end }
    function window:awake()
      Gannet.FastUI.XUIButton.SetOnClickFunc(self.UI_ID, 0, function() return self end)
      Gannet.XUITools.SetTransformImage(self.Behaviour.images[1].transform, "green", false)
      Gannet.XUITools.SetTransformImage(self.Behaviour.images[1].transform, "blue", false)
    end
    function window.OnButton_Ok() Clicks = (Clicks or 0) + 1 Manager.Close(1) end
    Manager.AddUIInfo(1, "main", 0, "Plain", window)
    Manager.AddUIInfo(2, "part", 0, "Controls", {})
    function Open() Manager.Open(1, 0, nil) Manager.OpenSubUI(1, 2, 10, nil) end
    function Close() window.Behaviour.buttons[1].onClick:Invoke() end
  )",
               "cycle");
  const auto cycle = [&](int count) {
    for (int i = 0; i < count; ++i) {
      lua.GetFunction("Open").Call();
      runtime.Frames(1);
      lua.GetFunction("Close").Call();
    }
    // Closing gets two frames to finish before Lua collects. The second collection frees objects
    // whose finalizers ran in the first, and one more frame follows before the count.
    runtime.Frames(2);
    lua.DoString("collectgarbage() collectgarbage()", "collect");
    runtime.Frames(1);
    return TakeStock();
  };

  const auto first = cycle(1);
  // Even one object left behind per cycle would show up as a difference of 1000.
  EXPECT_EQ(cycle(1000), first);
  // The single cycle and the thousand make 1001 clicks, so each close did go through the button.
  // The sub-window must have closed along with its parent.
  lua.DoString("assert(Clicks == 1001 and not Gannet.XUIManager.IsOpen(2))", "check");
  EXPECT_THAT(runtime.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace gannet::test
