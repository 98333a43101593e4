#include <gtest/gtest.h>

#include "resources/bundles/XAssetBundleInfo.h"
#include "support/Runtime.h"

namespace gannet {
namespace {

// A script may set any entry's dependencies, and bundles of the table may need each other.
TEST(BundleInfoTest, EntriesThatHoldThemselvesGoWhenTheApplicationEnds) {
  std::weak_ptr<XAssetBundleInfo> alone;
  std::weak_ptr<XAssetBundleInfo> pair;
  {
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

}  // namespace
}  // namespace gannet
