/*
 * Turns a content folder into the plan of a package. The constructor walks the files, drops those
 * that are ignored and sorts the rest by top-level folder into built-in files, loose streaming
 * files, scripts and asset bundles. Defaults come after the walk, since they depend on what it
 * found, and the check comes last, over the built-in plan and the asset bundles.
 */
#include "platform/assets/packing/ContentPlan.h"

#include "platform/assets/Package.h"
#include "platform/assets/SceneAsset.h"
#include "platform/assets/packing/ContentChecker.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/io/Json.h"

namespace gannet {
namespace {

bool IsIgnored(const std::string& path) {
  const bool isPlayedScript = !Contains(path, "/") && path.ends_with(".lua");
  // The slash put in front lets one search cover the first part of the path too: ".git/x" becomes
  // "/.git/x" and matches "/.".
  return path == PackSettings::FILE_NAME || isPlayedScript || Contains("/" + path, "/.") ||
         path.ends_with(".md");
}

bool IsBelow(std::string_view path, const std::string& folder) {
  // The added slash keeps "scripts2/a.lua" from counting as below "scripts".
  return path.starts_with(folder + "/");
}

std::string StartSceneText(const ValueMap& settings) {
  ValueMap start{{"type", "XStart"}};
  start.insert(start.end(), settings.begin(), settings.end());
  const Value root = Value::OfMap(
      {{"name", Package::START_SCENE}, {"components", Value::OfList({Value::OfMap(start)})}});
  return WriteJson(Value::OfMap({{"children", Value::OfList({root})}}));
}

}  // namespace

// The settings are read before the folder is known to exist. Without a folder there is no settings
// file either, so the read gives defaults and the error below is the one raised.
ContentPlan::ContentPlan(const std::string& content) : settings(PackSettings::Read(content)) {
  if (!files::IsFolder(content)) {
    throw IOException("there is no content folder \"{}\"", content);
  }
  for (const std::string& origin : files::ListFiles(content, true)) {
    const std::string path(TrimStart(std::string_view(origin).substr(content.size()), "/"));
    if (!IsIgnored(path)) {
      Sort(path, origin);
    }
  }
  AddDefaults(content);
  Check();
}

void ContentPlan::Sort(const std::string& path, const std::string& origin) {
  const std::string rest = path.substr(path.find('/') + 1);
  if (IsBelow(path, "scripts")) {
    scripts.Add(rest, {origin});
  } else if (IsBelow(path, "resources")) {
    builtIn.Add(rest, {origin});
  } else if (IsBelow(path, "streaming")) {
    streaming.emplace(rest, origin);
  } else {
    BundleOf(path).Add(path, {origin});
  }
}

// The longest listed folder above the file wins: with "ui" and "ui/icons" both listed,
// "ui/icons/a.png" goes to "ui/icons". Without a match the top-level folder is used, and "main"
// for a file that lies in none.
BundlePlan& ContentPlan::BundleOf(std::string_view path) {
  std::string_view folder = Contains(path, "/") ? path.substr(0, path.find('/')) : "main";
  for (const auto* listed : {&settings.bundles, &settings.remote}) {
    for (const std::string& candidate : *listed) {
      if (IsBelow(path, candidate) && candidate.size() > folder.size()) {
        folder = candidate;
      }
    }
  }
  // A video is asked for by this file name, and is too large to be opened along with others.
  const bool isVideo = IsBelow(path, "video") && path.ends_with(".mp4");
  const std::string name =
      isVideo ? fmt::format("video/{}", files::Stem(path)) : std::string(folder);
  // The extension in the key keeps the video "video/intro.mp4" apart from a listed folder
  // "video/intro".
  BundlePlan& bundle = bundles[isVideo ? name + ".mp4" : name];
  bundle.fileName = isVideo ? name : name + ".ab";
  // Tested on the file's path and not on the chosen folder, so a bundle listed inside a remote
  // folder is remote as well.
  bundle.isRemote = std::ranges::any_of(
      settings.remote, [path](const std::string& remote) { return IsBelow(path, remote); });
  return bundle;
}

void ContentPlan::AddDefaults(const std::string& content) {
  const std::string origin = fmt::format("{}/{}", content, PackSettings::FILE_NAME);
  const std::string startScene = fmt::format("{}{}", Package::START_SCENE, SceneAsset::SUFFIX);
  if (!builtIn.files.contains(startScene)) {
    builtIn.Add(startScene, {origin, StartSceneText(settings.start)});
  } else if (!settings.start.empty()) {
    // The settings only reach a scene that is made up here, so next to a scene of the content's
    // own they would have no effect.
    throw FormatException("{}: \"start\": these settings belong in resources/{}", origin,
                          startScene);
  }
  if (!builtIn.files.contains("ScriptConfig.json")) {
    builtIn.Add("ScriptConfig.json", {origin, scripts.ConfigText()});
  }
  scripts.EnsureMain();
}

void ContentPlan::Check() {
  // The checker fills in the plans through these pointers, which stay valid because a map does not
  // move its elements.
  std::vector<BundlePlan*> plans;
  for (auto& [folder, bundle] : bundles) {
    plans.push_back(&bundle);
  }
  ContentChecker(builtIn, plans).Run();
}

}  // namespace gannet
