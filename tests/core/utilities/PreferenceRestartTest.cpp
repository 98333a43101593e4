/*
 * Checks that preferences outlast the process: one run saves them and a second, sharing only the
 * data folder, reads them back.
 */
#include <gtest/gtest.h>

#include "support/Paths.h"
#include "support/Process.h"

namespace gannet {
namespace {

TEST(XVeskToolsPreferences, SurviveARestart) {
  const test::TempFolder folder;
  // A failed Lua assert shows up here as a nonzero exit status, with the output as the message.
  const auto run = [&](const std::string& script) {
    const auto result =
        test::RunGannet({"run", "--headless", "--data", folder / "data", "--script",
                         folder.Write("step.lua", "local tools = Gannet.XVeskTools\n" + script)});
    EXPECT_EQ(result.status, 0) << result.output;
  };
  run(R"(tools.SetString("name", "船长 100% a+b%20")
         tools.SetDataInt("level", 7) tools.SetFloat("volume", 0.25) tools.SetInt("gone", 1)
         tools.DeleteKey("gone") tools.Save())");
  // Values set through one family of calls are read through the other. A stored %20 comes back as
  // written, while the one in a default is decoded to a space.
  run(R"(assert(tools.GetDataStr("name", "") == "船长 100% a+b%20")
         assert(tools.GetInt("level", 0) == 7 and tools.GetDataFloat("volume", 1) == 0.25)
         assert(not tools.HasKey("gone") and tools.GetString("gone", "a%20b") == "a b"))");
}

}  // namespace

}  // namespace gannet
