// The asynchronous start, which reads its settings and manifests by web request.
#include "core/XConfig.h"
#include "core/XLog.h"
#include "core/scripting/XLuaClient.h"
#include "core/startup/XApp.h"
#include "net/bridge/XPlatform.h"
#include "net/bridge/XPlatformUtility.h"
#include "platform/assets/TextRequest.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "resources/bundles/ManifestBundles.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/files/XPath.h"

namespace gannet {
namespace {

// These defaults apply when the manifest can't be read or has fewer than two parts.
struct ManifestNames {
  std::string bundles = XPlatformUtility::GetPlatformName();
  std::string scripts = "Scripts";
};

// The text is "bundles;scripts;isDebug;isGM;isDebugNetWork". A switch that is missing or is no
// boolean stays as it was.
ManifestNames ApplyStartManifest(const TextRequest& request) {
  if (!request.GetError().empty()) {
    LogFailedRequest("没有预加载信息文件manifest.txt", request.GetError());
    return {};
  }
  // The parts are views into `text`, so it has to live until the two names have been copied into
  // strings.
  const std::string text = request.GetText();
  const std::vector<std::string_view> parts = Split(Trim(text), ";");
  if (parts.size() < 2) {
    return {};
  }
  // The switches are read by position. With "a;b;true;false;x", isDebug becomes true, isGM becomes
  // false, and isDebugNetWork keeps its value because "x" is no boolean.
  size_t next = 2;
  bool network = XConfig::isDebugNetWork;
  for (bool* flag : {&XConfig::isDebug, &XConfig::isGM, &network}) {
    if (next < parts.size()) {
      *flag = TryParseBool(parts[next++]).value_or(*flag);
    }
  }
  XConfig::isDebugNetWork = network;
  return {std::string(parts[0]), std::string(parts[1])};
}

}  // namespace

// Like GameInit, but the script module and the asset bundles load side by side over several
// frames, and the platform and the "start" message wait for both.
Task XApp::GameInitAsync(Ref<Behaviour> start, XSystemInfo::PlatformName targetPlatform) {
  InitLog("init webgl");
  CreateGameLoading();
  SetInitProgress(0);
  InitLog("create game Loading");
  // This sets `behaviour`, on which the StartCoroutine calls below run, and initialises XPath
  // before its streaming path is read.
  const std::shared_ptr<IXScripts> scripts = Prepare(*start, targetPlatform);

  const auto request = std::make_shared<TextRequest>(XPath::streamingAssetsPath + "/manifest.txt");
  co_await request;
  const ManifestNames names = ApplyStartManifest(*request);
  InitLog("requested game manifest file");
  SetInitProgress(0.1f);

  StartCoroutine(scripts->InitAsync(names.scripts));
  StartCoroutine(XAssetBundleManager::InitAsync(names.bundles));
  while (!scripts->IsInitDone() || !XAssetBundleManager::IsInitDone()) {
    // The manifest accounts for the first tenth, the scripts for four and the bundles for five.
    // Scripts half done and bundles at a fifth give 0.1 + 0.2 + 0.1 = 0.4.
    SetInitProgress(0.1f + 0.4f * scripts->InitProgress() +
                    0.5f * XAssetBundleManager::InitProgress());
    co_await NextFrame();
  }
  InitLog("manager init success");
  XPlatform::Init();
  PostMessage({"XApp", "start"});
}

Task XApp::GameStartAsync() {
  if (const std::shared_ptr<IXScripts> scripts = Scripts()) {
    // This comes before the chunk or "Main" runs, and the flag is the only difference from the
    // call in GameStart.
    scripts->StartMain(true);
  }
  const auto request = std::make_shared<TextRequest>(XPath::streamingAssetsPath + "/main.txt");
  co_await request;
  const std::string chunk = request->GetText();
  if (!request->GetError().empty()) {
    XLog::LogError("没有main.txt: " + request->GetError());
  } else if (!chunk.empty()) {
    // A chunk that isn't empty takes the place of the global "Main". The loading screen stays up
    // while it runs, whereas on the other path it goes before "Main" is called.
    XLuaClient::DoString(chunk);
    DestroyGameLoading();
    co_return;
  }
  DestroyGameLoading();
  LuaClient::GetFunction("Main").Call();
}

}  // namespace gannet
