/*
 * Runs the program headless with different options and scripts, and checks its exit status and a
 * piece of its output. The table expects 0 for a run that ends well, 2 for an option that cannot
 * be used, and 1 for a file or script that fails. The scripts are written to a temporary folder
 * while the table is built, so the folder has to exist before it.
 */
#include <gmock/gmock.h>

#include "support/Paths.h"
#include "support/Process.h"

namespace gannet::test {
namespace {

TEST(CommandLineTest, TheStatusAndTheMessageSayHowTheRunEnded) {
  const TempFolder folder;
  struct Case {
    std::vector<std::string> options;
    int status;
    std::string output;
  };
  // The step 0.33333334 is slightly above a third as a decimal but rounds to the same float as
  // 1/3, so it counts as within the range. In "300\tnil" the tab is the one Lua's print puts
  // between values, and nil shows that Host is not a global.
  const Case cases[] = {
      {{"--frames", "2"}, 0, ""},
      {{"--size", "12"}, 2, "--size: \"12\" is not a size"},
      {{"--speed"}, 2, "--speed"},
      {{"--dt", "0.5"}, 2, "--dt: \"0.5\" is not a step from 0.000001 to 1/3 of a second"},
      {{"--dt", "0"}, 2, "--dt: \"0\" is not a step"},
      {{"--dt", "0.33333334", "--script",
        folder.Write("step.lua", "Host.Frames(1) print(('%.4f'):format(Engine.Time.deltaTime))")},
       0,
       "0.3333"},
      {{folder / "absent"}, 1, folder / "absent"},
      {{"--script", folder / "absent.lua"}, 1, "absent.lua"},
      {{"--script", folder.Write("syntax.lua", "x = = 1")}, 1, "syntax.lua:1:"},
      {{"--script", folder.Write("fails.lua", "Host.Frames(2)\nerror('stop')")},
       1,
       "fails.lua:2: stop\nstack traceback"},
      {{"--script",
        folder.Write("unshown.lua",
                     "error(setmetatable({}, { __tostring = function() error('no') end }))")},
       1,
       "a table that cannot be shown: "},
      {{"--script", folder.Write("slow.lua", "Host.Until(function() end, 0.05)")}, 1, "timed out"},
      {{"--size", "300x200", "--script",
        folder.Write("size.lua", "print(Engine.Screen.width, _G.Host)")},
       0,
       "300\tnil"},
      {{"--script", folder.Write("quit.lua",
                                 "function OnApplicationQuit() print('bye') end "
                                 "Engine.Application.Quit() Host.Frames(1e9)")},
       0,
       "bye"},
      {{"--script", folder.Write("closes.lua",
                                 "Engine.Object.DestroyImmediate(Engine.GameObject.Find('Start')) "
                                 "Host.Frames(1) print('on')")},
       1,
       "the Lua state closed before"}};
  for (const Case& each : cases) {
    std::vector<std::string> arguments = {"run", "--headless", "--data", folder / "data"};
    arguments.insert(arguments.end(), each.options.begin(), each.options.end());
    const ProcessResult result = RunGannet(arguments);
    EXPECT_EQ(result.status, each.status) << each.options.back() << "\n" << result.output;
    // An empty expected text matches any output, so the first case checks the status alone.
    EXPECT_THAT(result.output, testing::HasSubstr(each.output));
  }
}

}  // namespace
}  // namespace gannet::test
