/*
 * Runs the game as a child process against local HTTP, FTP and misbehaving servers and judges its
 * downloads by the exit status, the output, the saved files and the servers' request logs. Most of
 * the checking sits in Lua scripts that the child runs; a script that fails an assertion shows up
 * here as a non-zero status. The fixture owns a served folder, a work folder and one HTTP server,
 * and Command builds the child's command line from them. The silent peer test works without the
 * child and drives FileTransfer directly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/io/TransferSettings.h"
#include "resources/downloads/FileTransfer.h"
#include "support/CannedPeer.h"
#include "support/FtpPeer.h"
#include "support/HostilePeer.h"
#include "support/HttpPeer.h"
#include "support/Noise.h"
#include "support/Process.h"
#include "support/Waiting.h"

namespace gannet::test {
namespace {

class Download : public testing::Test {
protected:
  Download() { mServed.Write("big", mBig); }

  std::vector<std::string> Command(const std::string& script) {
    // Starting through env gives SSL_CERT_FILE to the child alone, so the test process keeps its
    // own environment. The data folder has the same path in each call, which lets a later run find
    // what an earlier one left, while script.lua is overwritten by each call.
    return {"env",
            "SSL_CERT_FILE=" + mServer.CertificatePath(),
            ExecutablePath(),
            "run",
            "--headless",
            "--dt",
            "0.02",
            "--data",
            mWork / "data",
            "--script",
            mWork.Write("script.lua", script)};
  }

  // The order of these members matters: mServer is built from the path of mServed, so the folder
  // has to exist first, and mBig must be filled before the constructor body writes it.
  const std::string mBig = Noise(300'000);
  TempFolder mWork;
  TempFolder mServed;
  HttpPeer mServer{mServed.Path()};
};

TEST_F(Download, FromRealAndFaultyPeers) {
  for (const std::string number : {"1", "2", "3", "4"}) {
    mServed.Write("f" + number, number);
  }
  const HttpPeer untrusted(mServed.Path());
  const FtpPeer ftp(mServed.Path());
  // Each canned answer promises 99 bytes but carries only the 5 of "short", so a download from
  // this peer ends 94 bytes early.
  const CannedPeer cutting(
      std::vector<std::string>(2, "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nshort"));
  // Doubled braces come out of fmt::format as single ones, which leaves a Lua table holding the
  // addresses for the script that dofile then runs.
  const ProcessResult result = RunProcess(Command(fmt::format(
      "PEERS = {{ folder = '{}', http = '{}', https = '{}', untrusted = '{}', ftp = '{}', cutting "
      "= '{}' }} dofile('{}')",
      mServed.Path(), mServer.Url(), mServer.SecureUrl(), untrusted.SecureUrl(), ftp.UrlWithLogin(),
      cutting.Url(), SourcePath("tests/resources/downloads/against_peers.lua"))));
  EXPECT_EQ(result.status, 0) << result.output;
  // The exit status cannot show how the bytes were fetched, so the server's log has to prove that
  // a download was continued from byte 1000.
  EXPECT_THAT(mServer.Requests(), testing::Contains("GET /big bytes=1000-"));
}

TEST_F(Download, FromHostilePeers) {
  const HostilePeer hostile;
  const ProcessResult result = RunProcess(Command(fmt::format(
      "PEERS = {{ http = '{}', ftp = '{}' }} dofile('{}')", hostile.Url(), hostile.FtpUrl(),
      SourcePath("tests/resources/downloads/against_hostile_peers.lua"))));
  EXPECT_EQ(result.status, 0) << result.output;
}

TEST_F(Download, AKillInMidTransferLosesNothingAndTheNextStartResumes) {
  // Both runs use the same target and differ only in the path on the server. The script exits with
  // status 0 only if the complete delegate delivers code 1 before Host.Until gives up.
  const auto fetch = [&](std::string_view path) {
    return Command(fmt::format(R"(
      local transfer, code = Gannet.XDownload.New()
      transfer:Register()
      transfer.mCompleteDelegate = function(result) code = result end
      transfer:DownloadFile("{}/{}", "{}", true)
      assert(Host.Until(function() return code end, 100) == 1))",
                               mServer.Url(), path, mWork / "saved"));
  };
  mWork.Write("saved", "the good old file");
  ChildProcess game(fetch("slow/big"));
  // Killing the child before any byte has reached saved.dfile would leave nothing to resume, so
  // the test waits for the partial file to grow first.
  ASSERT_TRUE(Eventually([&] { return files::Size(mWork / "saved.dfile") > 0; }));
  game.Kill();
  // The partial data goes to saved.dfile, which is why the old file under the final name is still
  // whole after the kill.
  EXPECT_EQ(files::Read(mWork / "saved"), "the good old file");

  // The size must be read before the second run, which finishes the download. With 12000 bytes on
  // disk, for example, the expected request is "GET /big bytes=12000-".
  const std::string range = fmt::format("GET /big bytes={}-", files::Size(mWork / "saved.dfile"));
  EXPECT_EQ(RunProcess(fetch("big")).status, 0);
  // Comparing inside EXPECT_TRUE keeps 300,000 bytes of noise out of the failure message.
  EXPECT_TRUE(files::Read(mWork / "saved") == mBig);
  EXPECT_TRUE(Eventually([&] { return std::ranges::count(mServer.Requests(), range) == 1; }));
}

TEST_F(Download, ABadRecordOfTheSavedListDoesNotStopTheStart) {
  // Semicolons separate the records, and the middle one has no comma and no second value. Checking
  // c.ab, which stands after it, proves that reading went on past the bad record.
  mWork.Write("data/Assets/MD5List.flist", "a.ab,1;broken;c.ab,2");
  const ProcessResult result =
      RunProcess(Command("assert(Gannet.XFileManager.Check('c.ab', '2'))"));
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_THAT(result.output, testing::HasSubstr("broken"));
}

TEST(SilentPeer, FailsADownloadWithinTheStallTimeOut) {
  using namespace std::chrono_literals;
  // The timeout is set on the class, not on a transfer, so it has to come before the first
  // FileTransfer. One second of stall against a limit of ten leaves room for a slow machine.
  TransferSettings::SetStallTimeout(1s);
  const HostilePeer peer;
  const TempFolder work;
  const std::atomic<bool> pause = false;
  for (const std::string& url : {peer.Url() + "/stall", peer.FtpUrl() + "/stall"}) {
    const auto start = std::chrono::steady_clock::now();
    FileTransfer transfer({url, work / "saved.dfile", work / "saved"}, pause);
    ASSERT_TRUE(Eventually([&] { return !transfer.IsRunning(); })) << url;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << url;
    // The result is optional, so the assertion has to stop the test before the lines below
    // dereference it.
    const std::optional<FileTransfer::Result> result = transfer.TakeResult();
    ASSERT_TRUE(result) << url;
    EXPECT_EQ(result->code, DOWNLOAD_FAILED) << url;
    EXPECT_THAT(result->text, testing::HasSubstr("timed out")) << url;
  }
}

// Each script leaves transfers in flight and ends, which quits the game; in the second round the
// Lua state is closed first, while everything still runs.
TEST_F(Download, TheGameQuitsWhateverTransfersAreInFlight) {
  // Expects the case to have created loader already, and returns to the script only when some
  // progress has arrived, so the transfer is under way when the script ends.
  const std::string start =
      "loader:Register() loader:DownloadFile(URL .. '/slow/big', SAVED, false) "
      "Host.Until(function() return loader.progress > 0 end, 60) ";
  const std::pair<const char*, std::string> cases[] = {
      {"a paced download", "loader = Gannet.XDownload.New() " + start},
      {"a fast download", "loader = Gannet.XHttpClientDownload.New() " + start},
      {"a dropped download",
       "local loader = Gannet.XDownload.New() " + start +
           "loader:Unregister() loader = nil collectgarbage() Host.Frames(2)"},
      {"downloads that await their answer",
       "for i = 1, 3 do local loader = Gannet.XDownload.New() loader:Register() "
       "loader:DownloadFile(URL .. '/hang', SAVED .. i, false) end Host.Frames(3)"},
      {"downloads that await a connection",
       "for i = 1, 24 do local loader = Gannet.XHttpClientDownload.New() loader:Register() "
       "loader:DownloadFile(URL .. '/slow/big', SAVED .. i, false) end Host.Frames(30)"},
      {"the background queue",
       "local queue = Gannet.XAssetDownloadManager.Instance "
       "Gannet.XFileManager.sDownloadUrl = URL .. '/slow' "
       "queue:StartDownloadAssets({ 'big', 'f1' }) queue.enabled = true "
       "Gannet.XFileManager.DownloadFile('big', function() end) Host.Frames(30)"},
      {"web requests",
       "for _, path in ipairs({ '/hang', '/slow/big' }) do "
       "local www = Gannet.XWebRequest.CreateRequest(URL .. path, function() end) "
       "www:Register() www:Get() end Host.Frames(10)"},
  };
  // The background queue case asks for f1 besides big, and the fixture's constructor writes only
  // big.
  mServed.Write("f1", "1");
  // The leading space keeps the second ending apart from the last word of the script. Seven cases
  // with two endings make fourteen runs.
  for (const char* ending : {"", " Engine.Object.DestroyImmediate(Gannet.XApp.rootGameObject)"}) {
    for (const auto& [name, script] : cases) {
      const std::string saved = mWork / "saved";
      // The script goes in as an argument, not as part of the format string, so the Lua braces in
      // it are not taken for placeholders.
      const ProcessResult result = RunProcess(Command(
          fmt::format("URL, SAVED = '{}', '{}' {}{}", mServer.Url(), saved, script, ending)));
      EXPECT_EQ(result.status, 0) << name << ending << "\n" << result.output;
      // The file takes its name only once it is whole.
      EXPECT_FALSE(files::IsFile(saved)) << name;
    }
  }
}

}  // namespace
}  // namespace gannet::test
