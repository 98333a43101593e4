#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/render/textures/Bitmap.h"
#include "support/ChildProcess.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace gannet {
namespace {

// A virtual display, whose picture is the file "Xvfb_screen0" in the folder.
class VirtualDisplay {
public:
  explicit VirtualDisplay(const std::string& folder) {
    int ends[2];
    if (pipe(ends) != 0) {
      throw std::runtime_error("no pipe");
    }
    mServer.emplace(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                 "640x480x24", "-fbdir", folder, "-nolisten", "tcp", "-terminate"},
        std::vector<std::string>{}, std::vector{ends[1]});
    close(ends[1]);
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && IsDigit(digit);) {
      name += digit;
    }
    close(ends[0]);
  }

  std::string name = ":";

private:
  std::optional<test::ChildProcess> mServer;
};

TEST(Window, ShowsFramesAndTakesRealInput) {
  const test::TempFolder folder;
  const VirtualDisplay display(folder.Path());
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
  const VirtualDisplay display(folder.Path());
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
