/*
 * Answers calls meant for a browser host and routes others to the engine's screen, preferences and
 * bundle classes. `Init` sets the platform flags and, on iOS, hooks `FreeMemory` to the memory
 * warning. `GetOpenId` depends on an earlier `SetOpenId` and throws without it.
 */
#include "resources/web/XWebGLTools.h"

#include "core/scripting/LuaClient.h"
#include "core/startup/XApp.h"
#include "net/bridge/XPlatform.h"
#include "net/bridge/XPlatformUtility.h"
#include "platform/assets/AssetBundleRequests.h"
#include "platform/assets/Resources.h"
#include "platform/base/Console.h"
#include "platform/host/Screen.h"
#include "platform/io/Url.h"
#include "resources/bundles/XAssetBundleManager.h"

namespace gannet {

Task XWebGLTools::Init() {
  co_await NextFrame();
  const std::string platform = GetPlatform();
  XApp::InitLog("GetPlatform" + platform);
  XPlatform::isWXIos = platform == "ios";
  XPlatform::isWXAndroid = platform == "android";
  XPlatform::isWXDevtools = platform == "devtools";
  // Devtools counts as Windows too, so `isWXDevtools` must be set before this line: "devtools"
  // makes both true.
  XPlatform::isWXWindows = platform == "windows" || XPlatform::isWXDevtools;
  XApp::InitLog("Regist Memory Warning");
  if (XPlatform::isWXIos) {
    // Only one handler is kept, so a later `OnMemoryWarning` replaces this one.
    OnMemoryWarning(FreeMemory);
  }
}

void XWebGLTools::FreeMemory() {
  Console::LogWarning("MemoryWarning!MemoryWarning!MemoryWarning!");
  if (LuaState* state = LuaClient::GetMainState()) {
    // Lua garbage goes first, since a dead Lua object can still hold an asset that would then
    // count as used.
    state->CollectGarbage();
  }
  Resources::UnloadUnusedAssets();
  XAssetBundleManager::UnloadUnusedBundles();
}

const std::string& XWebGLTools::GetOpenId() {
  if (_openid.empty()) {
    throw Exception("_openid is null");
  }
  return _openid;
}

std::string XWebGLTools::GetBundleIdentifier() {
  return XPlatformUtility::GetBundleIdentifier();
}

float XWebGLTools::GetHairWidth() {
  constexpr float WIDTH = 0;
  Console::Log(fmt::format("GetHairWidth = {0}", WIDTH));
  return WIDTH;
}

bool XWebGLTools::IsPortrait() {
  return Screen::IsPortrait();
}

void XWebGLTools::SetResolution(int w, int h) {
  XPlatformUtility::SetResolution(w, h, true);
}

std::string XWebGLTools::GetDataStr(std::string_view k, std::string_view defaultValue) {
  // The default is unescaped too: "a%20b" comes back as "a b" when the key is missing.
  return UrlUnescape(Preferences::GetString(k, defaultValue));
}

std::shared_ptr<AssetBundleCreateRequest> XWebGLTools::GetAssetBundle(std::string_view bundlePath) {
  return std::make_shared<AssetBundleCreateRequest>(bundlePath);
}

Ref<AssetBundle> XWebGLTools::GetAbFromRequest(AssetBundleCreateRequest& request) {
  return request.GetAssetBundle();
}

void XWebGLTools::XUnload(AssetBundle* ab, bool unloadAllObjects) {
  if (ab != nullptr) {
    ab->Unload(unloadAllObjects);
  }
}

}  // namespace gannet
