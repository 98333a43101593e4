#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/render/textures/Bitmap.h"
#include "support/ChildProcess.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

namespace gannet {
namespace {

TEST(Window, ShowsFramesAndTakesRealInput) {
  const test::TempFolder folder;
  const test::VirtualDisplay display(folder.Path(), "640x480x24");
  test::ChildProcess gannet(
      {test::ExecutablePath(), "run", "--size", "320x240", "--data", folder.Path(), "--script",
       test::SourcePath("tests/platform/host/window.lua")},
      {"DISPLAY=" + display.name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
       "LSAN_OPTIONS=suppressions=" + test::SourcePath("tests/platform/host/window-leaks.txt"),
       "GANNET_TESTS=" + test::SourcePath("tests")});
  EXPECT_EQ(gannet.Wait(), 0);
}

TEST(Window, PlaysSoundsOnTheSystemOutput) {
  const test::TempFolder folder;
  const test::ProcessResult packed = test::RunGannet(
      {"pack", test::SourcePath("tests/platform/media/content"), folder / "package"});
  ASSERT_EQ(packed.status, 0) << packed.output;
  const test::VirtualDisplay display(folder.Path(), "640x480x24");
  test::ChildProcess gannet(
      {test::ExecutablePath(), "run", folder / "package", "--size", "320x240", "--data",
       folder.Path(), "--script", test::SourcePath("tests/platform/host/sound.lua")},
      {"DISPLAY=" + display.name, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=disk",
       "SDL_DISKAUDIOFILE=" + (folder / "output.raw"),
       "LSAN_OPTIONS=suppressions=" + test::SourcePath("tests/platform/host/window-leaks.txt"),
       "GANNET_TESTS=" + test::SourcePath("tests")});
  ASSERT_EQ(gannet.Wait(), 0);
  const std::string output =
      files::IsFile(folder / "output.raw") ? files::Read(folder / "output.raw") : "";
  EXPECT_NE(output.find_first_not_of('\0'), std::string::npos) << output.size() << " bytes";
}

TEST(Window, AHeadlessRunWritesItsLastFrame) {
  const test::TempFolder folder;
  const test::ProcessResult result =
      test::RunGannet({"run", "--headless", "--size", "30x20", "--frames", "1", "--data",
                       folder.Path(), "--screenshot", folder / "last.png"});
  ASSERT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(DecodeImage(files::Read(folder / "last.png")).width, 30);
}

}  // namespace
}  // namespace gannet
