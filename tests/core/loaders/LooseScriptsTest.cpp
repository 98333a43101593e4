/*
 * Packs a content folder and runs the program on it as separate processes, with loose scripts in
 * the data folder that must be preferred to the bundled ones.
 */
#include <gmock/gmock.h>

#include "support/Paths.h"
#include "support/Process.h"

namespace gannet::test {
namespace {

TEST(SearchingLoader, LooseScriptsWinOverBundlesInSearchOrder) {
  const TempFolder work;
  // The same module lies in three folders and returns its folder's name, so the output shows that
  // patch/ wins. The module crew exists only at the root, which must still be searched.
  for (const std::string folder : {"", "base/", "patch/"}) {
    work.Write("data/Scripts/" + folder + "game/Ship.lua", "return 'loose " + folder + "'");
  }
  work.Write("data/Scripts/game/crew.lua", "return 'loose crew'");
  const std::string script =
      work.Write("play.lua", "print(require('game.Ship') .. ', ' .. require('game.crew'))");
  RunGannet({"pack", SourcePath("tests/core/loaders/searching.content"), work / "package"});
  EXPECT_THAT(RunGannet({"run", work / "package", "--headless", "--data", work / "data", "--script",
                         script})
                  .output,
              testing::HasSubstr("loose patch/, loose crew"));
}

}  // namespace
}  // namespace gannet::test
