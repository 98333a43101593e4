/*
 * Puts each script into the bundle, and under the name, by which a script loader will ask for it.
 * Adding a script strips its search path, chooses the place by the layout setting, test-compiles
 * plain Lua and stores the file as a text asset. The config text tells the loader which layout was
 * used, so it and PlaceOf must change together.
 */
#include "platform/assets/packing/ScriptBundles.h"

#include "platform/assets/TextAsset.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/io/Json.h"
#include "platform/script/LuaState.h"

namespace gannet {
namespace {

constexpr std::string_view DEFAULT_SEARCH_PATH = "lua";

struct Place {
  std::string bundle;
  std::string script;  // as the loader is asked for it
};

std::string Flatten(std::string_view path) {
  return Replace(ToLower(path), "/", "_");
}

// Takes the search path off the front of the script's path.
std::string_view TakeSearchPath(std::string_view& path, const PackSettings& settings) {
  // The first match in list order wins. The returned view points into the settings, which must
  // outlive it.
  for (const std::string& searchPath : settings.scriptPaths) {
    if (path.starts_with(searchPath + "/")) {
      path.remove_prefix(searchPath.size() + 1);
      return searchPath;
    }
  }
  if (!settings.scriptPaths.empty()) {
    throw FormatException("it is in none of the folders of \"scriptPaths\"");
  }
  return DEFAULT_SEARCH_PATH;
}

// With the search path "lua", "UI/Panel.lua" becomes "ui_panel.lua" in "lua.ab". With a bundle per
// folder it becomes "panel.lua" in "ui.ab", and the search path plays no part.
Place PlaceOf(std::string_view searchPath, std::string_view path, const PackSettings& settings) {
  if (!settings.scriptBundlePerFolder) {
    return {ToLower(searchPath) + ".ab", Flatten(path)};
  }
  const std::string_view folder = files::Parent(path);
  return {folder.empty() ? "scripts.script" : Flatten(folder) + ".ab", ToLower(files::Name(path))};
}

}  // namespace

ScriptBundles::ScriptBundles(const PackSettings& settings)
    : mSettings(settings), mCompiler(std::make_shared<LuaState>()) {}

void ScriptBundles::Add(std::string_view path, BundlePlan::File file) {
  Place place;
  try {
    const std::string_view searchPath = TakeSearchPath(path, mSettings);
    place = PlaceOf(searchPath, path, mSettings);
    // A ".pb" file is stored as ".pb.lua". Files that arrive with that double ending are taken
    // without a test compile, like the ".pb" files themselves.
    if (path.ends_with(".pb")) {
      place.script += ".lua";
    } else if (!path.ends_with(".lua")) {
      throw FormatException("the \"scripts\" folder takes only \".lua\" and \".pb\" files");
    } else if (!path.ends_with(".pb.lua")) {
      mCompiler->Load(file.Read(), path);
    }
  } catch (const Exception& error) {
    throw FormatException("{}: {}", file.origin, error.what());
  }
  // The path has lost its search path by now, so a "Main.lua" directly below any search path
  // counts, but one in a deeper folder does not.
  mHasMain = mHasMain || EqualsIgnoreCase(path, "Main.lua");
  BundlePlan& bundle = mBundles[place.bundle];
  bundle.fileName = fmt::format("{}/{}", FOLDER, place.bundle);
  bundle.AddListed(place.script + ".bytes", std::move(file), TypeOf<TextAsset>());
}

void ScriptBundles::EnsureMain() {
  if (!mHasMain) {
    const std::vector<std::string>& paths = mSettings.scriptPaths;
    // With search paths set, the stub has to lie below one of them, or TakeSearchPath would refuse
    // it.
    Add(paths.empty() ? "Main.lua" : paths.front() + "/Main.lua",
        {"Main.lua", "function Main() end\n"});
  }
}

std::string ScriptBundles::ConfigText() const {
  std::vector<std::string> paths = mSettings.scriptPaths;
  if (paths.empty() && !mSettings.scriptBundlePerFolder) {
    paths.emplace_back(DEFAULT_SEARCH_PATH);
  }
  const char* type =
      mSettings.scriptBundlePerFolder ? "PathMapLoaderConfig" : "SearchingLoaderConfig";
  return WriteJson(Value::OfMap({{"type", type}, {"searchingPath", ToValue(paths)}}));
}

}  // namespace gannet
