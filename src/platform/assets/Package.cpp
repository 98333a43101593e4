/*
 * Opens a package folder and finds scenes by name. Open reads the resources archive, lists its
 * scenes, and then hands the archive to Resources and the paths to Application. FindScene, which
 * LoadStartScene also uses, loads the scene asset from any archive and looks up its build index in
 * the list that Open left.
 */
#include "platform/assets/Package.h"

#include <filesystem>

#include "platform/assets/AssetArchive.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SceneAsset.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/host/Application.h"

namespace gannet {
namespace {

struct OpenPackage {
  // The place of a built-in scene here is its build index.
  std::vector<std::string> scenes;
};

std::vector<std::string> ListScenes(const AssetArchive& resources) {
  // The start scene takes index 0 whether or not the archive has it, so the list is never empty
  // after Open, which IsOpen relies on.
  std::vector<std::string> scenes{std::string(Package::START_SCENE)};
  for (const std::string& path : resources.Paths()) {
    if (ToLower(path).ends_with(SceneAsset::SUFFIX)) {
      const std::string name = path.substr(0, path.size() - SceneAsset::SUFFIX.size());
      if (name != Package::START_SCENE) {
        scenes.push_back(name);
      }
    }
  }
  return scenes;
}

}  // namespace

void Package::Open(std::string_view folder) {
  const std::string root(TrimEnd(std::filesystem::absolute(folder).string(), "/"));
  std::shared_ptr<AssetArchive> resources;
  try {
    resources = AssetArchive::FromFile(fmt::format("{}/{}", root, RESOURCES_FILE));
  } catch (const Exception& error) {
    throw IOException("cannot open the package \"{}\": {}", folder, error.what());
  }
  // Nothing is changed before the archive has opened, so a folder that raises leaves an earlier
  // package in place. The list is made first, because the next line moves the archive away.
  Immortal<OpenPackage>().scenes = ListScenes(*resources);
  Resources::SetArchive(std::move(resources));
  Application::dataPath = root;
  Application::streamingAssetsPath = fmt::format("{}/{}", root, STREAMING_FOLDER);
}

bool Package::IsOpen() {
  return !Immortal<OpenPackage>().scenes.empty();
}

void Package::LoadStartScene() {
  const SceneContent content = FindScene(START_SCENE);
  if (!content.holder) {
    throw IOException("the package \"{}\" has no scene \"{}\"", Application::dataPath, START_SCENE);
  }
  SceneManager::LoadNow(START_SCENE, content, LoadSceneMode::Single);
}

SceneContent Package::FindScene(std::string_view name) {
  const auto scene = AssetArchive::LoadFromAny(name, TypeOf<SceneAsset>()).As<SceneAsset>();
  if (!scene) {
    return {};
  }
  const std::vector<std::string>& scenes = Immortal<OpenPackage>().scenes;
  const auto listed = std::ranges::find(scenes, name);
  // A scene outside the list, as one from a bundle may be, gets -1.
  return {listed == scenes.end() ? -1 : static_cast<int>(listed - scenes.begin()),
          scene->GetHolder()};
}

}  // namespace gannet
