/*
 * Packs a copy of the sample game, plays it headless against a local file server and reads the
 * outcome from its printed output, its data folder and the server's log. SetUp publishes version
 * 1; PublishSecondVersion then puts an update on the server without touching the installed
 * package. Each Play starts a new process on the same package and data folder, so two calls in one
 * test stand for a restart of the same device.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "support/HttpPeer.h"
#include "support/Process.h"

namespace gannet::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

const std::string START_SCENE = "resources/Start.scene.json";

// A copy of the sample, its package, a device's data folder and a file server.
class HotUpdate : public testing::Test {
protected:
  void SetUp() override {
    std::filesystem::copy(SourcePath("sample/content"), mWork / "content",
                          std::filesystem::copy_options::recursive);
    // The server's address is known only at run time, so it is written into the copied start scene
    // before packing.
    Edit(START_SCENE, R"("FileServerUrl": "")", R"("FileServerUrl": ")" + mServer.Url() + '"');
    // The first line of update.txt is the version and the lines after it name the files to fetch.
    // Here there are none, so version 1 brings no update.
    mServed.Write("update.txt", "1\n");
    Pack("package");
  }

  void Edit(const std::string& file, std::string_view from, std::string_view to) {
    const std::string text = files::Read(mWork / ("content/" + file));
    // Without this check a text that is no longer in the sample would go unnoticed: nothing would
    // be replaced and the test would run on unchanged content.
    ASSERT_THAT(text, HasSubstr(from));
    mWork.Write("content/" + file, Replace(text, from, to));
  }

  void Pack(std::string_view package) {
    // The remote folder receives bundles that the package leaves out, such as voyage.ab, and it is
    // the very folder that the server offers.
    const ProcessResult packed =
        RunGannet({"pack", mWork / "content", mWork / package, "--remote", mServed.Path()});
    ASSERT_EQ(packed.status, 0) << packed.output;
  }

  // Version 2 moves the greeting to a new bundle, changes a script and replaces "harbour.ab".
  void PublishSecondVersion() {
    files::Delete(mWork / "content/harbour/Greeting.txt");
    mWork.Write("content/festival/Greeting.txt", "Happy festival");
    mWork.Write("content/harbour/Closure.txt", "Closed");
    Edit("scripts/Main.lua", "function Main()", "function Main() Gannet.XLog.Log('second script')");
    Pack("second");
    // The index is served under the new name assetsinfo1, while the bundles keep theirs. Only the
    // first pair needs its type spelled out, since the type of the list is deduced from it.
    for (const auto& [from, to] : {std::pair("assetsinfo", "assetsinfo1"),
                                   {"festival.ab", "festival.ab"},
                                   {"harbour.ab", "harbour.ab"},
                                   {"Scripts/lua.ab", "Scripts/lua.ab"}}) {
      files::Copy(mWork / "second/StreamingAssets/Assets/" + from, mServed / to);
    }
    // harbour.ab is on the server but not in this list; the test of damaged downloads writes a
    // list that names it.
    mServed.Write("update.txt", "2\nassetsinfo1\nfestival.ab\nScripts/lua.ab\n");
  }

  std::string Play() {
    // Waits for the greeting and then for either the chart or the news that there is no server,
    // because the chart's bundle has to be downloaded.
    return Play(mWork.Write("start.lua", R"(
      Host.Until(function()
        return Game and Game.greeting and (Game.update == "offline" or Game.chart)
      end, 30))"));
  }

  std::string Play(const std::string& script) {
    const ProcessResult played = RunGannet({"run", mWork / "package", "--headless", "--dt", "0.02",
                                            "--data", mWork / "data", "--script", script});
    EXPECT_EQ(played.status, 0) << played.output;
    return played.output;
  }

  TempFolder mWork;
  TempFolder mServed;
  HttpPeer mServer{mServed.Path()};
};

TEST_F(HotUpdate, AMissingBundleIsFetchedOnceAndUsed) {
  EXPECT_FALSE(files::IsFile(mWork / "package/StreamingAssets/Assets/voyage.ab"));
  EXPECT_THAT(Play(), AllOf(HasSubstr("Chart: A chart"), Not(HasSubstr("[error]"))));
  EXPECT_THAT(mServer.Requests(), Contains("GET /voyage.ab -"));

  // With the bundle gone from the server, the second run can show the chart only from the copy it
  // saved.
  files::Delete(mServed / "voyage.ab");
  EXPECT_THAT(Play(), HasSubstr("Chart: A chart"));
}

TEST_F(HotUpdate, AnUpdateWinsAfterARestartUntilANewerPackageComes) {
  PublishSecondVersion();
  // The run that downloads the update still plays the old content; only the next start uses the
  // new files.
  EXPECT_THAT(Play(), AllOf(HasSubstr("update: updated"), HasSubstr("Greeting: Welcome"),
                            Not(HasSubstr("second script"))));
  EXPECT_EQ(files::Read(mWork / "data/update/fversion"), "2");
  EXPECT_THAT(Play(), AllOf(HasSubstr("update: current"), HasSubstr("Greeting: Happy festival"),
                            HasSubstr("second script")));

  files::DeleteFolder(mWork / "content/festival");
  mWork.Write("content/harbour/Greeting.txt", "Welcome back");
  Edit("scripts/Main.lua", "second script", "third script");
  // The data folder holds version 2, so a package of version 3 is newer and its own files win. The
  // index left by the update is removed as well.
  Edit(START_SCENE, R"("ResourceVersion": "1")", R"("ResourceVersion": "3")");
  Pack("package");
  EXPECT_THAT(Play(), AllOf(HasSubstr("Greeting: Welcome back"), HasSubstr("third script"),
                            Not(HasSubstr("[error]"))));
  EXPECT_FALSE(files::IsFile(mWork / "data/Assets/assetsinfo1"));
}

TEST_F(HotUpdate, DamagedDownloadsGiveWayToTheShippedCopies) {
  PublishSecondVersion();
  mServed.Write("update.txt", "2\nassetsinfo1\nharbour.ab\nScripts/lua.ab\n");
  mServed.Write("assetsinfo1", "<html>not a bundle</html>");
  // Cutting the file to 60 bytes changes its size, whereas the flipped bit in the scripts below
  // leaves the size as it was and can be noticed only from the content.
  mServed.Write("harbour.ab", files::Read(mServed / "harbour.ab").substr(0, 60));
  std::string scripts = files::Read(mServed / "Scripts/lua.ab");
  scripts[scripts.size() / 2] ^= 1;
  mServed.Write("Scripts/lua.ab", scripts);
  // This run only downloads the damaged files; the next one tries to use them and falls back.
  Play();

  EXPECT_THAT(Play(), AllOf(HasSubstr("采用内部资源文件: assetsinfo1"),
                            HasSubstr("采用内部资源文件: harbour.ab"),
                            HasSubstr("采用内部资源文件: Scripts/lua.ab"),
                            HasSubstr("Greeting: Welcome"), Not(HasSubstr("second script"))));
}

TEST_F(HotUpdate, ADamagedDownloadWithoutAShippedCopyIsFetchedAgain) {
  EXPECT_THAT(Play(), HasSubstr("Chart: A chart"));
  const std::string saved = mWork / "data/Assets/voyage.ab";
  // The package has no voyage.ab to fall back on, so the damaged copy has to be replaced by a
  // second request, which the count at the end confirms.
  files::Write(saved, files::Read(saved).substr(0, 60));
  EXPECT_THAT(Play(), AllOf(HasSubstr("外部资源文件破坏，采用内部资源文件: voyage.ab"),
                            HasSubstr("Chart: A chart")));
  EXPECT_EQ(std::ranges::count(mServer.Requests(), "GET /voyage.ab -"), 2);
}

TEST_F(HotUpdate, ALoadOutlastsAMissingAddressAndFailedDownloads) {
  files::Delete(mServed / "update.txt");
  // The first load starts with no address and the second with one that fails. The plain
  // DownloadFile callback is called on that failure, while both loads keep waiting until the right
  // address is set.
  const std::string script = mWork.Write("retry.lua", R"(
    local files, bundles = Gannet.XFileManager, Gannet.XAssetBundleManager
    Host.Until(function() return Game and Game.isReady end, 30)
    local heard = {}
    local function hear(what) return function() heard[#heard + 1] = what end end

    files.sDownloadUrl = ""
    bundles.LoadAssetAsync("Chart", hear("first"))
    Host.Frames(3)

    files.sDownloadUrl = FileServerUrl .. "/nowhere"
    bundles.LoadAssetAsync("Chart", hear("second"))
    files.DownloadFile("voyage.ab", hear("other waiter"))
    Host.Until(function() return #heard > 0 end, 30)

    files.sDownloadUrl = FileServerUrl
    Host.Until(function() return #heard >= 3 end, 30)
    bundles.LoadAsync("../outside.ab", hear("refused"))
    Host.Frames(10)
    print("heard " .. table.concat(heard, ", ") .. ".")
  )");
  const std::string output = Play(script);
  // The full stop closes the list, so a callback from the refused path would add a fourth name and
  // break the match.
  EXPECT_THAT(output, HasSubstr("heard other waiter, first, second."));
  // Two pieces mean that the refused path occurs exactly once in the output.
  EXPECT_EQ(Split(output, "../outside.ab").size(), 2u) << output;
}

}  // namespace
}  // namespace gannet::test
