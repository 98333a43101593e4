/*
 * Starts the program as a child process, on a virtual display or headless, and judges it by its
 * exit status and the files it writes. Most of the checking is done by the Lua scripts it is
 * given; their failure shows here as a status other than 0. Where a script needs content, that is
 * packed first and the package is passed to the run.
 */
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
  const test::VirtualDisplay display("640x480", folder.Path());
  test::ChildProcess gannet(
      {test::ExecutablePath(), "run", "--size", "320x240", "--data", folder.Path(), "--script",
       test::SourcePath("tests/platform/host/window.lua")},
      {"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
       "LSAN_OPTIONS=suppressions=" + test::SourcePath("tests/platform/host/window-leaks.txt"),
       "GANNET_TESTS=" + test::SourcePath("tests")});
  EXPECT_EQ(gannet.Wait(), 0);
}

TEST(Window, PlaysSoundsOnTheSystemOutput) {
  const test::TempFolder folder;
  const test::ProcessResult packed = test::RunGannet(
      {"pack", test::SourcePath("tests/platform/media/content"), folder / "package"});
  ASSERT_EQ(packed.status, 0) << packed.output;
  const test::VirtualDisplay display("640x480", folder.Path());
  // SDL's disk driver writes the sound to a file instead of a device, so the test can look at what
  // was played.
  test::ChildProcess gannet(
      {test::ExecutablePath(), "run", folder / "package", "--size", "320x240", "--data",
       folder.Path(), "--script", test::SourcePath("tests/platform/host/sound.lua")},
      {"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=disk",
       "SDL_DISKAUDIOFILE=" + (folder / "output.raw"),
       "LSAN_OPTIONS=suppressions=" + test::SourcePath("tests/platform/host/window-leaks.txt"),
       "GANNET_TESTS=" + test::SourcePath("tests")});
  ASSERT_EQ(gannet.Wait(), 0);
  // A missing file counts as empty, so it fails below with "0 bytes" instead of an exception from
  // the read.
  const std::string output =
      files::IsFile(folder / "output.raw") ? files::Read(folder / "output.raw") : "";
  // Silence is written as zeros; a single other byte shows that some sound came out.
  EXPECT_NE(output.find_first_not_of('\0'), std::string::npos) << output.size() << " bytes";
}

// Frames go straight into the window's framebuffer, and through a texture only for what reads the
// picture: these scripts check pixels of every such case, and must see what they see headless.
TEST(Window, TheDrawingTestsSeeTheirPicturesInAWindowToo) {
  const test::TempFolder folder;
  const test::VirtualDisplay display("720x1280");
  for (const std::string script :
       {"platform/render/cameras_test.lua", "platform/render/effects_test.lua",
        "platform/render/sorting_test.lua", "world/fog/passes_test.lua",
        "ui/widgets/effects/looks_test.lua"}) {
    SCOPED_TRACE(script);
    const std::string path = test::SourcePath("tests/" + script);
    // Without slashes the name is a single folder, and each script gets data, package and remote
    // folders of its own.
    const std::string data = folder / Replace(script, "/", "_");
    // `env` sets the variables, as `RunProcess` is given only a command line here.
    std::vector<std::string> run = {
        "/usr/bin/env",
        "DISPLAY=" + display.Name(),
        "SDL_VIDEODRIVER=x11",
        "SDL_AUDIODRIVER=dummy",
        "LSAN_OPTIONS=suppressions=" + test::SourcePath("tests/platform/host/window-leaks.txt"),
        "GANNET_TESTS=" + test::SourcePath("tests"),
        test::ExecutablePath(),
        "run"};
    const std::string parent = path.substr(0, path.rfind('/'));
    // The 9 characters cut off are "_test.lua", so cameras_test.lua looks for cameras.content
    // first and then for the content folder beside it. The first one found is used; with neither,
    // the script runs without a package.
    for (const std::string& content :
         {path.substr(0, path.size() - 9) + ".content", parent + "/content"}) {
      if (files::IsFolder(content)) {
        const test::ProcessResult packed =
            test::RunGannet({"pack", content, data + ".package", "--remote", data + ".remote"});
        ASSERT_EQ(packed.status, 0) << packed.output;
        run.push_back(data + ".package");
        break;
      }
    }
    // Added last, so that a package stands right after "run". The fixed step of a sixtieth of a
    // second keeps the frames independent of the machine's speed.
    run.insert(run.end(), {"--dt", "0.016666667", "--data", data, "--script", path});
    const test::ProcessResult played = test::RunProcess(run);
    EXPECT_EQ(played.status, 0) << played.output;
  }
}

TEST(Window, AHeadlessRunWritesItsLastFrame) {
  const test::TempFolder folder;
  const test::ProcessResult result =
      test::RunGannet({"run", "--headless", "--size", "30x20", "--frames", "1", "--data",
                       folder.Path(), "--screenshot", folder / "last.png"});
  ASSERT_EQ(result.status, 0) << result.output;
  // Decoding the file proves that it is a real picture, and its width that the asked size was
  // used.
  EXPECT_EQ(DecodeImage(files::Read(folder / "last.png")).width, 30);
}

}  // namespace
}  // namespace gannet
