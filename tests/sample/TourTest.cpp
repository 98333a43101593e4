/*
 * Packs the unmodified sample and plays it headless at several screen sizes, where a Lua script
 * acts as the player and a failed script shows in the exit status.
 */
#include <gmock/gmock.h>

#include "platform/base/Text.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace gannet::test {
namespace {

void Play(const std::string& size, const std::string& script) {
  const TempFolder work;
  ASSERT_EQ(RunGannet({"pack", SourcePath("sample/content"), work / "package"}).status, 0);
  const ProcessResult played =
      RunGannet({"run", work / "package", "--headless", "--dt", "0.02", "--size", size, "--data",
                 work / "data", "--script", work.Write("script.lua", script)});
  EXPECT_EQ(played.status, 0) << played.output;
  // The sample is packed without a server address, so the game has to report that it is offline.
  EXPECT_THAT(played.output, testing::HasSubstr("update: offline"));
  // The raft's collector announces each pull at error level.
  EXPECT_THAT(Replace(played.output, "[error] 开始收集", ""), Not(testing::HasSubstr("[error]")));
}

std::string Running(std::string_view file) {
  // Quoting keeps special characters in the path from ending the Lua string early.
  return "dofile(" + QuoteForLua(SourcePath(file)) + ")";
}

TEST(Sample, TheTourPlaysWithoutAServer) {
  Play("720x1280", Running("sample/tour.lua"));
}

TEST(Sample, TheTourPlaysOnANotchedScreen) {
  // The safe area leaves out 100 of the 2400 rows.
  Play("1080x2400", "Host.SafeArea(0, 0, 1080, 2300) " + Running("sample/tour.lua"));
}

TEST(Sample, NothingPilesUpOverAHundredRounds) {
  Play("360x640", Running("tests/sample/rounds.lua"));
}

}  // namespace
}  // namespace gannet::test
