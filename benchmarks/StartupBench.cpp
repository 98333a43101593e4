/*
 * Times a whole run of the program over a run of the stock Lua interpreter on the same scripts.
 * The setup writes the scripts and a Main that requires them all, packs them, then puts a large
 * generated manifest into the package; none of this is timed. Both timed sides start a process of
 * their own, and MustSucceed turns a failed one into an exception, so that it cannot pass for a
 * fast one.
 */
#include <fmt/format.h>

#include "Bench.h"
#include "platform/assets/AssetArchive.h"
#include "platform/base/Exception.h"
#include "platform/io/ZipWriter.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace gannet::bench {
namespace {

constexpr int SCRIPT_COUNT = 2000;
constexpr size_t SCRIPT_SIZE = 10'000;
constexpr int NAME_COUNT = 50'000;
constexpr int NAMES_PER_BUNDLE = 50;

std::string ScriptText(int number) {
  std::string text = "local module = {}\n";
  // The size is tested before a function is added, so the text ends a little above 10,000 bytes.
  // Both numbers go into the names and constants to make the functions differ: script 1, function
  // 2 starts its total at 7919 + 62 = 7981.
  for (int i = 0; text.size() < SCRIPT_SIZE; ++i) {
    text += fmt::format(R"(
function module.reward_{0}_{1}(player, items)
  local total = {2}
  for _, item in ipairs(items) do
    if item.level > player.level then total = total + item.price * {1} end
  end
  return {{ id = "reward {2}", total = total }}
end
)",
                        number, i, number * 7919 + i * 31);
  }
  return text + "return module\n";
}

// The names need no assets behind them, since start-up only reads the manifest.
std::string LargeManifestBundle() {
  std::string text;
  for (int i = 0; i < NAME_COUNT; ++i) {
    // Semicolons part the bundles and commas the names: 0 adds "art/set_0.ab,icon_treasure_0" and
    // 50 adds ";art/set_1.ab,icon_treasure_50", which makes 1,000 bundles.
    if (i % NAMES_PER_BUNDLE == 0) {
      text += fmt::format("{}art/set_{}.ab", i > 0 ? ";" : "", i / NAMES_PER_BUNDLE);
    }
    text += fmt::format(",icon_treasure_{}", i);
  }
  ZipWriter zip;
  zip.Add(AssetArchive::INDEX_PATH, AssetArchive::WriteIndex({{"assetsinfo", "assetsinfo.txt",
                                                               "assetsinfo", "Engine.TextAsset"}}));
  zip.Add("assetsinfo.txt", text);
  return zip.Finish();
}

void MustSucceed(const test::ProcessResult& result) {
  if (result.status != 0) {
    throw InvalidOperationException("{}", result.output);
  }
}

}  // namespace

// A whole run that requires its scripts from a bundle, over the stock interpreter reading files.
GANNET_BENCH(startup, 2.5) {
  const test::TempFolder work;
  for (int i = 0; i < SCRIPT_COUNT; ++i) {
    work.Write(fmt::format("content/scripts/game/module{}.lua", i), ScriptText(i));
  }
  work.Write("content/scripts/Main.lua",
             fmt::format("function Main() for i = 0, {} do require('game.module' .. i) end end",
                         SCRIPT_COUNT - 1));
  MustSucceed(test::RunGannet({"pack", work / "content", work / "package"}));
  work.Write("package/StreamingAssets/Assets/assetsinfo", LargeManifestBundle());
  // Asks for the last of each, module1999 and icon_treasure_49999, which a run that stopped early
  // would lack.
  const std::string check = work.Write(
      "check.lua", fmt::format("assert(package.loaded['game.module{}'] and "
                               "Gannet.XAssetBundleManager.IsAssetExists('icon_treasure_{}'))",
                               SCRIPT_COUNT - 1, NAME_COUNT - 1));
  const std::string stock =
      fmt::format("package.path = '{}/?.lua' require('Main') Main()", work / "content/scripts");
  return TimeRatio(
      [&] {
        MustSucceed(test::RunGannet(
            {"run", work / "package", "--headless", "--data", work / "data", "--script", check}));
      },
      [&] {
        MustSucceed(test::RunProcess({"lua5.4", "-e", stock}));
      },
      5);
}

}  // namespace gannet::bench
