/*
 * Checks that bundle entries whose dependencies form a cycle are released in the end. Shared
 * pointers alone never free such entries, so something has to break the cycle: the end of the
 * runtime in one test, and the service of the waiting loads after a reset in the other. Weak
 * pointers watch the entries without keeping them alive.
 */
#include <gtest/gtest.h>

#include "core/objects/XObject.h"
#include "core/startup/XApp.h"
#include "platform/assets/Package.h"
#include "platform/assets/Packer.h"
#include "resources/bundles/XAssetBundleInfo.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/downloads/XFileManager.h"
#include "support/HttpPeer.h"
#include "support/Runtime.h"
#include "support/Waiting.h"

namespace gannet {
namespace {

using Bundles = XAssetBundleManager;

// A script may set any entry's dependencies, and bundles of the table may need each other.
TEST(BundleInfoTest, EntriesThatHoldThemselvesGoWhenTheApplicationEnds) {
  std::weak_ptr<XAssetBundleInfo> alone;
  std::weak_ptr<XAssetBundleInfo> pair;
  {
    // Declared first in the block, so it is destroyed last: by then the local pointers are gone,
    // but the lists still hold the entries.
    const test::Runtime runtime;
    const auto self = std::make_shared<XAssetBundleInfo>();
    self->depends = std::make_shared<XAssetBundleInfo::List>(XAssetBundleInfo::List{self, self});
    const auto east = std::make_shared<XAssetBundleInfo>();
    const auto west = std::make_shared<XAssetBundleInfo>();
    east->depends = std::make_shared<XAssetBundleInfo::List>(XAssetBundleInfo::List{west});
    west->depends = std::make_shared<XAssetBundleInfo::List>(XAssetBundleInfo::List{east});
    alone = self;
    pair = east;
  }
  EXPECT_TRUE(alone.expired());
  EXPECT_TRUE(pair.expired());
}

// Two bundles that need each other are fetched for waiting loads when the table is reset.
TEST(BundleInfoTest, EntriesLeftBehindByAResetGoOnceTheirWorkIsServed) {
  test::Runtime runtime;
  const test::TempFolder work;
  work.Write("content/package.json", R"({"remote": ["east", "west"]})");
  // East uses a material from west and West one from east, so each bundle depends on the other.
  work.Write("content/east/East.json",
             R"({ "components": [ { "type": "MeshRenderer", "sharedMaterial": "WestPaint" } ] })");
  work.Write("content/east/EastPaint.json", R"({ "type": "Material" })");
  work.Write("content/west/West.json",
             R"({ "components": [ { "type": "MeshRenderer", "sharedMaterial": "EastPaint" } ] })");
  work.Write("content/west/WestPaint.json", R"({ "type": "Material" })");
  Packer::Pack(work / "content", work / "package", work / "served");
  const test::HttpPeer server(work / "served");
  Package::Open(work / "package");
  XFileManager::sDownloadUrl = server.Url();

  int served = 0;
  const auto count = [&served](int /*index*/) { ++served; };
  const int east = Bundles::LoadAsync("east.ab", AsyncCreateFinishCall(count));
  const int west = Bundles::LoadAsync("west.ab", AsyncCreateFinishCall(count));
  const std::weak_ptr<XAssetBundleInfo> eastEntry = Bundles::GetInfo(east);
  const std::weak_ptr<XAssetBundleInfo> westEntry = Bundles::GetInfo(west);
  // The cycle must really be there, or the checks at the end would prove nothing. Each lock is a
  // temporary and drops its pointer at once.
  ASSERT_FALSE(eastEntry.expired());
  ASSERT_EQ(eastEntry.lock()->depends->size(), 1u);
  ASSERT_EQ(eastEntry.lock()->depends->front(), westEntry.lock());
  // Both loads are still waiting here, as no update has run since they were asked for; both
  // callbacks must come all the same.
  Bundles::Reset();

  ASSERT_TRUE(test::Eventually([&] {
    XApp::GameUpdate();
    runtime.Frames(1);
    return served == 2;
  }));
  // Two more frames leave time for the entries to be released after the last callback.
  runtime.Frames(2);
  EXPECT_TRUE(eastEntry.expired());
  EXPECT_TRUE(westEntry.expired());
  // As the application does when it ends: the downloads are services, and end their threads.
  XObject::ClearAll();
}

}  // namespace
}  // namespace gannet
