/*
 * Packs small content folders and checks what comes out: refusals that name the file, equal bytes
 * for equal content, the lists of shipped and remote bundles, and the behavior of damaged bundles
 * and pictures. Each case works in its own temporary folder, where `Pack` writes the content and
 * then builds the package and the remote folder beside it. Tests that read assets back go through
 * `Package` and `Resources`, or open a bundle file directly.
 */
#include "platform/assets/Packer.h"

#include <gmock/gmock.h>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/Package.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Files.h"
#include "platform/io/Json.h"
#include "platform/io/ZipReader.h"
#include "platform/io/ZipWriter.h"
#include "platform/render/textures/Sprite.h"
#include "support/Paths.h"
#include "support/Runtime.h"

namespace gannet::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Files = std::vector<std::pair<const char*, const char*>>;

// Refers to a material by name, so whether it packs depends on what else the content holds.
constexpr const char* NEEDS_PAINT =
    R"({"components": [{"type": "MeshRenderer", "sharedMaterials": ["Paint"]}]})";

// Adds files to those already in the content folder and removes none, so an empty list packs again
// what is there. The remote folder is the same for each package name.
void Pack(const TempFolder& work, const Files& content, std::string_view package = "package") {
  files::CreateFolder(work / "content");
  for (const auto& [path, text] : content) {
    work.Write(std::string("content/") + path, text);
  }
  Packer::Pack(work / "content", work / package, work / "remote");
}

TEST(Packer, BadContentIsRefusedWithItsFileAndField) {
  const Runtime runtime;
  const std::tuple<Files, const char*, const char*> cases[] = {
      {{{"ui/A.json", "{"}}, "ui/A.json", ""},
      {{{"ui/A.json", R"({"components": [{"type": "Nope"}]})"}}, "ui/A.json", "Nope"},
      {{{"ui/A.json", R"({"components": [{"type": "Transform", "up_": 1}]})"}}, "A.json", "up_"},
      {{{"ui/A.json", NEEDS_PAINT}}, "ui/A.json", "Paint"},
      {{{"resources/A.json", NEEDS_PAINT}, {"ui/Paint.json", R"({"type": "Material"})"}},
       "A.json",
       "built-in"},
      {{{"a/Name.txt", ""}, {"b/Name.json", "{}"}}, "b/Name.json", "a/Name.txt"},
      {{{"a/Name.txt", ""}, {"a/x/Name.txt", ""}}, "a/x/Name.txt", "a/Name.txt"},
      {{{"a/one,two.txt", ""}}, "a/one,two.txt", "\",\""},
      {{{"a/notes.docx", ""}}, "a/notes.docx", "not known"},
      {{{"scripts/game/a.lua", "\nif"}}, "scripts/game/a.lua", ":2:"},
      {{{"scripts/a/b.lua", ""}, {"scripts/a_b.lua", ""}}, "a_b.lua", "a/b.lua"},
      {{{"package.json", R"({"remote": ["gone"]})"}}, "package.json", "\"remote\""},
      {{{"package.json", R"({"start": {"Debgu": true}})"}}, "package.json", "Debgu"},
  };
  for (const auto& [content, file, detail] : cases) {
    const TempFolder work;
    const Files& given = content;
    EXPECT_THAT([&] { Pack(work, given); },
                ThrowsMessage<Exception>(testing::AllOf(HasSubstr(file), HasSubstr(detail))));
    // A refusal must not leave a package behind, not even a partial one.
    EXPECT_FALSE(files::IsFolder(work / "package")) << file;
  }
}

TEST(Packer, TheSameContentGivesTheSameBytesAndLeavesNothingStale) {
  const Runtime runtime;
  const TempFolder work;
  Pack(work, {{"old/Old.txt", "x"}, {"ui/A.txt", "a"}, {"scripts/Main.lua", "return 1"}});
  files::DeleteFolder(work / "content/old");
  // Packs over the first package, while the next call packs the same content into a new folder.
  // Anything left of the deleted folder would make the two differ.
  Pack(work, {});
  Pack(work, {}, "other");
  const auto read = [&work](const char* package) {
    std::vector<std::string> contents;
    // The paths start with different folder names, so only the contents and their number are
    // compared.
    for (const std::string& path : files::ListFiles(work / package, true)) {
      contents.push_back(files::Read(path));
    }
    return contents;
  };
  EXPECT_EQ(read("package"), read("other"));

  // The target now holds a file that no packing put there. Packing must refuse the folder rather
  // than clear it.
  work.Write("documents/StreamingAssets/letter.txt", "precious");
  EXPECT_THROW(Pack(work, {}, "documents"), IOException);
  EXPECT_TRUE(files::IsFile(work / "documents/StreamingAssets/letter.txt"));
}

TEST(Packer, TheListsTellShippedBundlesFromRemoteOnes) {
  const Runtime runtime;
  const TempFolder work;
  Pack(work,
       {{"package.json", R"({"remote": ["ui/shop"]})"}, {"ui/A.txt", "a"}, {"ui/shop/B.txt", "b"}});
  // Needed before `Resources::Load`, which finds the two lists in the opened package.
  Package::Open(work / "package");
  const std::string shipped = Resources::Load<TextAsset>("fileList")->GetBytes();
  // The slash at the end makes the `substr` below give a path relative to this folder, as the list
  // has it.
  const std::string bundles = work / "package/StreamingAssets/Assets/";
  for (const std::string& path : files::ListFiles(bundles, true)) {
    EXPECT_THAT(shipped, HasSubstr(path.substr(bundles.size()) + ","));
  }
  EXPECT_THAT(shipped, testing::Not(HasSubstr("shop")));
  const Value later = ParseJson(Resources::Load<TextAsset>("downloadFileList")->GetText());
  ASSERT_EQ(later.AsList().size(), 1u);
  EXPECT_EQ(later.AsList()[0]["path"].AsText(), "ui/shop.ab");
  // The list must give the true size of the bundle in the remote folder.
  EXPECT_EQ(later.AsList()[0]["size"].AsInteger(), files::Size(work / "remote/ui/shop.ab"));
}

TEST(AssetBundle, ADamagedFileNeverGivesWrongBytes) {
  const Runtime runtime;
  const TempFolder work;
  Pack(work, {{"ui/A.txt", "the right text"}});
  const std::string whole = files::Read(work / "package/StreamingAssets/Assets/ui.ab");
  // Tries both kinds of damage at each byte: the file cut off there, and the file with that byte
  // changed. A cut file must not load at all. A changed one may load, since not each byte need
  // matter, but then its text must be right.
  for (size_t at = 0; at < whole.size(); ++at) {
    std::string flipped = whole;
    // Flips two bits, so the byte differs from the old one whatever it was.
    flipped[at] ^= 0x41;
    EXPECT_FALSE(AssetBundle::LoadFromFile(work.Write("cut.ab", whole.substr(0, at)))) << at;
    if (const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(work.Write("bad.ab", flipped))) {
      EXPECT_EQ(bundle->LoadAsset<TextAsset>("A")->GetText(), "the right text") << at;
      // Lets go of the bundle before the next round writes bad.ab again.
      bundle->Unload(true);
    }
  }
}

// A picture whose pHYs chunk claims more bytes than the file has left, which once made the decoder
// read its last bytes again for ever.
std::string DamagedPicture(const std::string& picture) {
  // A PNG starts with 8 bytes of signature and a header chunk of 4 + 4 + 13 + 4 bytes, 33 in all.
  // The new chunk goes right behind them.
  constexpr std::size_t AFTER_HEADER = 33;
  // The length field says 65536, but only 4 bytes of data follow the chunk's name. The explicit 12
  // is needed because the text holds zero bytes, at the first of which it would otherwise end.
  return picture.substr(0, AFTER_HEADER) + std::string("\0\1\0\0pHYs\0\0\x0b\x13", 12) +
         picture.substr(AFTER_HEADER);
}

TEST(Packer, ADamagedPictureIsRefusedByName) {
  const Runtime runtime;
  const TempFolder work;
  const std::string picture =
      files::Read(SourcePath("tests/platform/render/content/resources/corners.png"));
  work.Write("content/ui/Good.png", picture);
  work.Write("content/ui/Broken.png", DamagedPicture(picture));
  EXPECT_THAT([&] { Pack(work, {}); },
              ThrowsMessage<FormatException>(
                  testing::AllOf(HasSubstr("ui/Broken.png"), HasSubstr("the image is damaged"))));
}

TEST(AssetBundle, ADamagedPictureLosesNothingElse) {
  Runtime runtime;
  const TempFolder work;
  const std::string picture =
      files::Read(SourcePath("tests/platform/render/content/resources/corners.png"));
  work.Write("content/ui/Good.png", picture);
  // The packer refuses a damaged picture, so a whole one is packed first and damaged afterwards
  // inside the finished bundle.
  work.Write("content/ui/Broken.png", picture);
  Pack(work, {});
  const ZipReader packed = ZipReader::FromFile(work / "package/StreamingAssets/Assets/ui.ab");
  ZipWriter damaged;
  // Copies each entry under its own name, so the new bundle differs only in the one picture.
  for (const ZipEntry& entry : packed.Entries()) {
    const std::string bytes = packed.ReadEntry(entry.index);
    damaged.Add(entry.name, entry.name == "ui/Broken.png" ? DamagedPicture(bytes) : bytes);
  }
  const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(work.Write("ui.ab", damaged.Finish()));
  // The bundle itself opens: the damage shows only when its picture is loaded, as an empty result
  // and exactly one logged error.
  ASSERT_TRUE(bundle);
  EXPECT_FALSE(bundle->LoadAsset<Sprite>("Broken"));
  EXPECT_THAT(runtime.TakeErrors(),
              testing::ElementsAre(
                  testing::AllOf(HasSubstr("ui/Broken.png"), HasSubstr("the image is damaged"))));
  EXPECT_EQ(bundle->LoadAsset<Sprite>("Good")->GetTexture()->GetWidth(), 2);
  bundle->Unload(true);
}

}  // namespace
}  // namespace gannet::test
