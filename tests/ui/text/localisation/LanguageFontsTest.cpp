/*
 * Checks how the font manager treats a font that was destroyed behind its back and an asset that
 * is no font at all. The test packs a folder with one of each, names them in the font table and
 * asks for them by index.
 */
#include <fstream>
#include <sstream>

#include "platform/ui/text/Font.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "support/Content.h"
#include "ui/text/localisation/MultilingualMgr.h"

namespace gannet::test {
namespace {

// No package brings a font of its own, so the system's is packed here.
std::string SystemFont() {
  std::ifstream file("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

int References(std::string_view bundle) {
  // A bundle without any info counts as having no references.
  const auto info = XAssetBundleManager::GetInfo(XAssetBundleManager::NameToIndex(bundle));
  return info ? info->refCount : 0;
}

TEST(LanguageFonts, ADestroyedFontIsLoadedAgainAndAMissingOneHoldsNoBundle) {
  const TempFolder content;
  content.Write("fonts/Hei.ttc", SystemFont());
  content.Write("notes/Notes.txt", "not a font");
  const TempFolder package;
  Runtime runtime;
  StartContent(content.Path(), package / "package");
  MultilingualFontData& names = *MultilingualFontData::Instance();
  names.fontCount = 2;
  // The position is the index passed to GetFont below: 0 is the real font, 1 the text file.
  names.data = {"Hei", "Notes"};
  MultilingualMgr& manager = MultilingualMgr::Instance();

  const Ref<Font> first = manager.GetFont(1, 0);
  ASSERT_TRUE(first);
  // A second request gives the same object, so the manager keeps what it has loaded.
  EXPECT_EQ(manager.GetFont(1, 0), first);
  // The manager's kept font is now dead. The next request has to notice that and load it anew.
  DestroyImmediate(first);
  const Ref<Font> second = manager.GetFont(1, 0);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetName(), "Hei");

  EXPECT_FALSE(manager.GetFont(1, 1));
  // The failed request must not keep a reference to the bundle that holds the text file.
  EXPECT_EQ(References("notes.ab"), 0);
  EXPECT_THAT(runtime.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace gannet::test
