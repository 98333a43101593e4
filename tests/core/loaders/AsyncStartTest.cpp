/*
 * Runs the asynchronous startup against packages built on the spot. Each test writes content
 * files, packs them and calls Start, which opens the package and drives the init and start tasks
 * to their end. The results are then read from Lua, the bundles' reference counts and the logged
 * errors. SetUp provides two script folders whose version modules differ, so the returned word
 * tells which bundle was read.
 */
#include <gmock/gmock.h>

#include "core/XConfig.h"
#include "core/scripting/XLuaClient.h"
#include "core/startup/XApp.h"
#include "platform/assets/Package.h"
#include "platform/assets/Packer.h"
#include "platform/base/Files.h"
#include "platform/host/Application.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "support/Paths.h"
#include "support/Runtime.h"
#include "support/Waiting.h"

namespace gannet::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Bundles = XAssetBundleManager;

class AsyncStart : public testing::Test {
protected:
  void SetUp() override {
    Write("package.json", R"({"hashedCopies": true, "scriptPaths": ["base", "patch"]})");
    Write("scripts/base/Main.lua", "function Main() started = require('version') end");
    Write("scripts/base/version.lua", "return 'base'");
    Write("scripts/patch/version.lua", "return 'patch'");
    Write("first/First.txt", "");
    Write("later/Later.txt", "");
    // Counts the calls made before the main script, which each start must make exactly once, even
    // when files are missing.
    XLuaClient::DoSomethingCallBeforMain = [this] { ++mOpenings; };
  }

  void Write(const std::string& path, std::string_view text) {
    mWork.Write("content/" + path, text);
  }

  void Pack() { Packer::Pack(mWork / "content", mWork / "package"); }

  // Each check first advances the application and one frame, since the tasks progress only as
  // these run. A timeout fails the test but returns only from this function, not from its caller.
  template <class Condition>
  void RunUntil(Condition condition) {
    ASSERT_TRUE(Eventually([&] {
      XApp::GameUpdate();
      mRuntime.Frames(1);
      return condition();
    }));
  }

  void Start() {
    Package::Open(mWork / "package");
    const Ref<Behaviour> host = Create<GameObject>()->AddComponent<Behaviour>();
    // Both tasks are created before the loop begins, but the host is given the second only after
    // the first is done.
    for (const Task& step :
         {XApp::GameInitAsync(host, XSystemInfo::PlatformName::Android), XApp::GameStartAsync()}) {
      host->StartCoroutine(step);
      RunUntil([&step] { return step.IsDone(); });
    }
  }

  static int CountOf(std::string_view file) {
    return Bundles::GetInfo(Bundles::NameToIndex(file))->refCount;
  }

  Runtime mRuntime;
  TempFolder mWork;
  int mOpenings = 0;
};

TEST_F(AsyncStart, ReadsItsManifestPinsThePreloadsAndRunsTheMainChunk) {
  // TRUE sets isDebug whatever its case; perhaps is no truth value and leaves isGM false.
  Write("streaming/manifest.txt", "android;Scripts;TRUE;perhaps\n");
  Write("streaming/preload_res.txt", "First;");
  // The empty entry and the repeated name must not keep the progress from reaching 1.
  Write("streaming/background_preload.txt", "later.ab;;later.ab");
  // This chunk runs in place of Main, so started stays nil and the result reads "patchnil".
  Write("streaming/main.txt", "chunk = require('version')");
  Pack();
  Start();
  EXPECT_EQ(CountOf("first.ab"), XAssetBundleInfo::PINNED);
  // Start doesn't wait for the background preloads, so more updates are needed here.
  RunUntil([] { return Bundles::GetBackgroundPreloadProgress() == 1; });
  EXPECT_EQ(CountOf("later.ab"), XAssetBundleInfo::PINNED);
  EXPECT_TRUE(XConfig::isDebug);
  EXPECT_FALSE(XConfig::isGM);
  EXPECT_EQ(XLuaClient::DoString("return chunk .. tostring(started)").AsText(), "patchnil");
  EXPECT_EQ(mOpenings, 1);
  EXPECT_THAT(mRuntime.TakeErrors(), ElementsAre());
}

TEST_F(AsyncStart, GoesOnWithoutAScriptBundleOrAnyOfItsFiles) {
  Pack();
  for (const std::string& path : files::ListFiles(mWork / "package", true)) {
    // Spoils the hashed copies of the patch bundle, so that version has to come from base.
    if (files::Name(path).starts_with("patch_")) {
      files::Write(path, "damaged");
    }
  }
  Start();
  EXPECT_EQ(XLuaClient::DoString("return started").AsText(), "base");
  EXPECT_EQ(mOpenings, 1);
  EXPECT_THAT(
      mRuntime.TakeErrors(),
      testing::IsSupersetOf({StartsWith("没有预加载信息文件manifest.txt"),
                             StartsWith("没有预加载信息文件preload_res.txt"),
                             StartsWith("无法加载ABpatch.ab"), StartsWith("没有main.txt: ")}));
}

TEST_F(AsyncStart, ReadsADownloadedScriptBundleUnderItsPlainName) {
  // The update is packed first and the source then put back, so only the downloaded bundle can
  // answer "update".
  Write("scripts/patch/version.lua", "return 'update'");
  Packer::Pack(mWork / "content", mWork / "update");
  Write("scripts/patch/version.lua", "return 'patch'");
  Pack();
  const std::string downloads = Application::persistentDataPath + "/Assets/";
  files::Copy(mWork / "update/StreamingAssets/Assets/Scripts/patch.ab",
              downloads + "Scripts/patch.ab");
  // The download is listed here before Start, under the plain name without a hash.
  files::Write(downloads + "MD5List.flist", "Scripts/patch.ab,");
  Start();
  EXPECT_EQ(XLuaClient::DoString("return started").AsText(), "update");
  EXPECT_THAT(mRuntime.TakeErrors(), testing::Not(testing::Contains(StartsWith("无法加载AB"))));
}

}  // namespace
}  // namespace gannet::test
