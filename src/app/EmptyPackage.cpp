/*
 * Points the paths at a missing package, installs a script loader that can stand in for Main, and
 * creates the start component. The paths must be set before XPath and the loader are initialised.
 */
#include "app/EmptyPackage.h"

#include "core/loaders/XScriptsLoaderBase.h"
#include "core/scripting/XLuaClient.h"
#include "core/startup/XStart.h"
#include "platform/host/Application.h"
#include "resources/files/XPath.h"

namespace gannet {
namespace {

class EmptyPackageLoader : public XScriptsLoaderBase {
public:
  std::optional<std::string> ReadFile(std::string_view fileName) override {
    // The normal lookup goes first, so a real Main wins; other missing names stay missing.
    std::optional<std::string> text = XScriptsLoaderBase::ReadFile(fileName);
    return !text && fileName == "Main" ? "function Main() end" : text;
  }
};

}  // namespace

void StartEmptyPackage() {
  // No such folder exists, so every file of the package is simply missing.
  Application::dataPath = Application::persistentDataPath + "/EmptyPackage";
  Application::streamingAssetsPath = Application::dataPath + "/StreamingAssets";
  XPath::Init();
  XLuaClient::scriptLoader = std::make_shared<EmptyPackageLoader>();
  XLuaClient::scriptLoader->Init();
  Create<GameObject>("Start")->AddComponent<XStart>();
}

}  // namespace gannet
