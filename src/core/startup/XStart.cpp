/*
 * Starts the application from the first scene and then feeds it frames and host events. Awake
 * prepares paths, switches and the splash, initialises XApp, sets the Lua globals and starts the
 * game, either at once or when the splash reports its end. GameStartAsync does the later part of
 * this over several frames and waits for the splash to be gone. After that, Update and LateUpdate
 * pass each frame on, and pause, quit and destruction go to XApp as well. `mHasStarted` gates all
 * of these events.
 */
#include "core/startup/XStart.h"

#include "core/XConfig.h"
#include "core/XLog.h"
#include "core/scripting/BindingHooks.h"
#include "core/scripting/XLuaClient.h"
#include "core/startup/ScreenHooks.h"
#include "core/startup/XApp.h"
#include "net/bridge/XPlatform.h"
#include "net/bridge/XPlatformSDK.h"
#include "platform/base/Console.h"
#include "platform/base/Text.h"
#include "platform/host/Input.h"
#include "platform/host/Screen.h"
#include "platform/io/TransferSettings.h"
#include "resources/downloads/VersionCheck.h"
#include "resources/files/XPath.h"

namespace gannet {
namespace {

constexpr int CONNECTION_LIMIT = 512;

// `_ENV` is no reserved word, but assigning it would break the rest of the chunk all the same.
bool CanNameGlobal(std::string_view name) {
  constexpr std::string_view RESERVED[] = {
      "and",      "break",  "do",   "else", "elseif", "end",   "false", "for",
      "function", "goto",   "if",   "in",   "local",  "nil",   "not",   "or",
      "repeat",   "return", "then", "true", "until",  "while", "_ENV"};
  // So "ui_2" passes, while "2ui", "a-b", "end" and an empty name do not.
  return !name.empty() && !IsDigit(name.front()) &&
         std::ranges::all_of(name, [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }) &&
         std::ranges::find(RESERVED, name) == std::end(RESERVED);
}

}  // namespace

void XStart::Awake() {
  // Throwing before `mHasStarted` is set keeps a second component idle, so destroying it does not
  // release the running application.
  if (XApp::behaviour) {
    throw InvalidOperationException("the application has been started already");
  }
  mHasStarted = true;
  oldWidth = Screen::Width();
  oldHeight = Screen::Height();
  TransferSettings::SetConnectionLimit(CONNECTION_LIMIT);
  XPath::Init();
  DiscardDownloadsOlderThan(ResourceVersion);
  XSystemInfo::Init();
  HookSplash();
  DontDestroyOnLoad(GetGameObject());
  InstallBindingHooks();
  // The switches are copied before GameInit, so that its logging and the script start already see
  // the build's settings.
  CopySwitches();
  XApp::GameInit(*this, XSystemInfo::PlatformName::Android);
  // The globals are set before the game's main script starts, whether that happens just below or
  // when the splash finishes.
  AfterInit();
  if (!splashScreen) {
    // With a splash, its callback makes this call instead. An error is logged here so that the
    // rest of Awake still runs.
    LogExceptions(XApp::GameStart);
  }
  Input::multiTouchEnabled = false;
}

void XStart::HookSplash() {
  // The search by name runs only when no splash is set. An object "Splash" without the component
  // leaves the field null, and the game then starts at once.
  if (const Ref<GameObject> named = splashScreen ? nullptr : GameObject::Find("Splash")) {
    splashScreen = named->GetComponent<SplashScreen>();
  }
  if (splashScreen) {
    splashScreen->onSplashFinish = &XApp::GameStart;
    splashScreen->canClose = true;
    // The game starts under the last logo, so the splash must survive the scene which that start
    // may load.
    DontDestroyOnLoad(splashScreen->GetGameObject());
  }
}

Task XStart::GameStartAsync(XSystemInfo::PlatformName targetPlatform) {
  const Task init = XApp::GameInitAsync(this, targetPlatform);
  co_await init;
  ScreenHooks::init();
  XApp::InitLog("init Screen Adapter");
  // Nothing here clears the reference, so the wait relies on it testing false once the splash has
  // destroyed its object.
  while (splashScreen) {
    co_await NextFrame();
  }
  AfterInit();
  Input::multiTouchEnabled = false;
  XApp::InitLog("GameStartAsync");
  const Task start = XApp::GameStartAsync();
  co_await start;
}

// In the asynchronous start the manifest may later replace isDebug, isGM and isDebugNetWork, but
// `XLog::useLog` keeps the value of `Debug`.
void XStart::CopySwitches() const {
  XConfig::isDebug = Debug;
  XConfig::isDebugNetWork = DebugNetwork;
  XConfig::isDebugAssets = DebugAssets;
  XLog::useLog = Debug;
  XConfig::isGM = GMTools;
  XPlatformSDK::SetEnabled(SDKEnabled);
  XPlatform::ResourceVersion = ResourceVersion;
}

void XStart::AfterInit() const {
  if (const std::string chunk = GlobalsChunk(); !chunk.empty()) {
    XLuaClient::DoString(chunk);
  }
}

// Builds one Lua chunk of assignments: first the non-empty settings as quoted strings, then a
// `true` for each usable name in GlobalAttributes. "A; 2B ;C" adds "A = true;C = true;".
std::string XStart::GlobalsChunk() const {
  const std::pair<std::string_view, std::string_view> settings[] = {
      {"GameLoginServerUrl", PlatformServerURL},
      {"EventReportUrl", EventReportUrl},
      {"FileServerUrl", FileServerUrl},
      {"USER_CONTRACT_URL1", ContractUser},
      {"USER_CONTRACT_URL2", ContractPrivacy}};
  std::string chunk;
  for (const auto& [global, value] : settings) {
    // An empty setting is left out, so a value that the scripts gave the global themselves is
    // kept.
    if (!value.empty()) {
      chunk += fmt::format("{} = {};", global, QuoteForLua(value));
    }
  }
  for (const std::string_view piece : Split(GlobalAttributes, ";")) {
    // Lua compiles a chunk as a whole, so a single bad name would lose all the other assignments
    // too.
    if (CanNameGlobal(Trim(piece))) {
      chunk += fmt::format("{} = true;", Trim(piece));
    }
  }
  return chunk;
}

void XStart::Update() {
  if (!mHasStarted) {
    return;
  }
  if (oldWidth != Screen::Width() || oldHeight != Screen::Height()) {
    // The new size is noted before the hook runs, so each change is reported once, even if the
    // hook throws.
    oldWidth = Screen::Width();
    oldHeight = Screen::Height();
    ScreenHooks::reInit();
  }
  if (Input::GetKeyDown("Escape")) {
    XApp::PostMessage({"XApp", "return"});
  }
  XApp::GameUpdate();
}

void XStart::LateUpdate() {
  if (mHasStarted) {
    XApp::GameLateUpdate();
  }
}

void XStart::OnApplicationPause(bool paused) {
  if (mHasStarted) {
    paused ? XApp::GamePause() : XApp::GameResume();
  }
}

void XStart::OnApplicationQuit() {
  if (mHasStarted) {
    XApp::GameRelease();
  }
}

// The flag is not cleared, so a quit followed by destruction runs GameRelease twice, and its steps
// have to bear that.
void XStart::OnDestroy() {
  OnApplicationQuit();
}

}  // namespace gannet
