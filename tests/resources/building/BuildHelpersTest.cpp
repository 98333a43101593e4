/*
 * Feeds hand-written text to the filter and the manifest and checks how each parses it, including
 * the lines it has to reject.
 */
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "resources/building/XAssetInfoFilter.h"
#include "resources/building/XRuntimeManifest.h"
#include "support/Paths.h"
#include "support/Runtime.h"

namespace gannet::test {
namespace {

TEST(XAssetInfoFilter, RulesMergeMatchAndAreWrittenBack) {
  const TempFolder project;
  // The line starting with slashes and the one with two colons are dropped, and the two ui rules
  // merge into one, as the rewritten file shows.
  const std::string file = project.Write("filter.txt", "//c:*\nui/:.png\na:b:c\nui/:.json");
  // Init reads from this path, so it is set first.
  XAssetInfoFilter::_configPath = file;
  XAssetInfoFilter::AddSave("raw/", "*");
  XAssetInfoFilter::Init();
  const std::pair<const char*, bool> cases[] = {{"ui/a.PNG", true},     {"ui/a.json", true},
                                                {"ui/a.ogg", false},    {"raw/any", true},
                                                {"other/a.png", false}, {"//c/a.png", false}};
  for (const auto& [path, expected] : cases) {
    EXPECT_EQ(XAssetInfoFilter::Validate(path), expected) << path;
  }
  XAssetInfoFilter::ChangeSave("raw/", ".txt");
  EXPECT_EQ(files::Read(file), "ui/:.png,.json\nraw/:.txt\n");
}

TEST(XRuntimeManifest, TheFirstPathOfANameWins) {
  Runtime runtime;
  std::string heard;
  // Blanks and the carriage return are trimmed. The second a loses to the first, and the callback
  // hears the kept path, one, before the refused one, two.
  const XRuntimeManifest manifest = XRuntimeManifest::CreateFormString(
      "a; one \r\nlonely\na;two;more", [&heard](std::string_view kept, std::string_view other) {
        heard.append(kept).append(other);
      });
  EXPECT_EQ(manifest.GetAssetPath("a"), "one");
  EXPECT_EQ(manifest.GetAssetPath("lonely"), std::nullopt);
  EXPECT_EQ(heard, "onetwo");
  EXPECT_THAT(
      runtime.TakeErrors(),
      testing::ElementsAre("资源信息重复：a->two, 原有资源名信息：one", "资源信息不存在：lonely"));
}

}  // namespace
}  // namespace gannet::test
