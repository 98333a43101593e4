/*
 * Describes the start-up types to the type registry under names that begin with "Gannet.". The
 * splash and the loading screen come first, then the start component that refers to the splash,
 * and last the groups of static functions for the application, the system information and scene
 * loading. Each entry ties a name to a C++ member or function, and fields of the components are
 * marked Stored, Lua or both. The names are plain strings, so renaming a C++ member does not
 * change the registered name.
 */
#include "core/Types.h"

#include "core/startup/GameLoading.h"
#include "core/startup/XApp.h"
#include "core/startup/XSceneLoader.h"
#include "core/startup/XStart.h"
#include "platform/media/AudioSource.h"
#include "platform/render/textures/Sprite.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace gannet {
namespace {

void DescribeScreens(TypeRegistry& types) {
  using Logo = SplashScreen::logo;
  // The struct is described ahead of SplashScreen, whose `logos` field holds a vector of it.
  types.Struct<Logo>("Gannet.SplashScreen.logo")
      .Field("sprite", &Logo::sprite, Stored)
      .Field("audio", &Logo::audio, Stored)
      .Field("playTime", &Logo::playTime, Stored)
      .Field("crossPercent", &Logo::crossPercent, Stored)
      .Field("audioDelayTime", &Logo::audioDelayTime, Stored);
  // `onSplashFinish` is the one field here not marked Stored: it is a callback, which
  // XStart::HookSplash assigns at run time. `canClose` carries both marks, and Close polls it
  // until it is true.
  types.Class<SplashScreen, Behaviour>("Gannet.SplashScreen")
      .Field("root", &SplashScreen::root, Stored)
      .Field("image", &SplashScreen::image, Stored)
      .Field("audioSource", &SplashScreen::audioSource, Stored)
      .Field("logos", &SplashScreen::logos, Stored)
      .Field("canClose", &SplashScreen::canClose, Lua | Stored)
      .Field("onSplashFinish", &SplashScreen::onSplashFinish, Lua)
      .Method("Close", &SplashScreen::Close);
  // ShowProgress is not registered. XApp's SetInitProgress, registered below, writes to the same
  // `progress` and `percent`.
  types.Class<GameLoading, Behaviour>("Gannet.GameLoading")
      .Field("progress", &GameLoading::progress, Lua | Stored)
      .Field("percent", &GameLoading::percent, Lua | Stored)
      .Field("title", &GameLoading::title, Lua | Stored)
      .Field("version", &GameLoading::version, Lua | Stored);
}

}  // namespace

void RegisterStartupTypes(TypeRegistry& types) {
  DescribeScreens(types);
  // These fields are marked Stored but not Lua. The switches reach the rest of the program through
  // CopySwitches, which runs once in Awake, so changing one of them later has no effect there.
  types.Class<XStart, Behaviour>("Gannet.XStart")
      .Field("splashScreen", &XStart::splashScreen, Stored)
      .Method("GameStartAsync", &XStart::GameStartAsync)
      .Field("Debug", &XStart::Debug, Stored)
      .Field("DebugNetwork", &XStart::DebugNetwork, Stored)
      .Field("DebugAssets", &XStart::DebugAssets, Stored)
      .Field("GMTools", &XStart::GMTools, Stored)
      .Field("SDKEnabled", &XStart::SDKEnabled, Stored)
      .Field("ResourceVersion", &XStart::ResourceVersion, Stored)
      .Field("PlatformServerURL", &XStart::PlatformServerURL, Stored)
      .Field("EventReportUrl", &XStart::EventReportUrl, Stored)
      .Field("GlobalAttributes", &XStart::GlobalAttributes, Stored)
      .Field("FileServerUrl", &XStart::FileServerUrl, Stored)
      .Field("ContractUser", &XStart::ContractUser, Stored)
      .Field("ContractPrivacy", &XStart::ContractPrivacy, Stored);

  // StartCoroutine and StopCoroutine are overloaded, so their bare address would be ambiguous;
  // Pick names the parameter types of the overload that is meant. Except for stopping by Task,
  // these calls go through `behaviour`, which is set from Prepare until GameRelease.
  types.Statics("Gannet.XApp")
      .StaticField("rootGameObject", &XApp::rootGameObject)
      .StaticField("behaviour", &XApp::behaviour)
      .StaticField("gameLoading", &XApp::gameLoading)
      .Static("SetInitProgress", &XApp::SetInitProgress)
      .StaticField("script", &XApp::script)
      .Static("GameInit", &XApp::GameInit)
      .Static("GameStart", &XApp::GameStart)
      .Static("GameInitAsync", &XApp::GameInitAsync)
      .Static("GameStartAsync", &XApp::GameStartAsync)
      .Static("GameUpdate", &XApp::GameUpdate)
      .Static("GameLateUpdate", &XApp::GameLateUpdate)
      .Static("GamePause", &XApp::GamePause)
      .Static("GameResume", &XApp::GameResume)
      .Static("GameInput", &XApp::GameInput)
      .Static("GameReset", &XApp::GameReset)
      .Static("GameRelease", &XApp::GameRelease)
      .Static("InitLog", &XApp::InitLog)
      .Static("StartCoroutine", Pick<Task>(&XApp::StartCoroutine))
      .Static("StartCoroutine", Pick<std::string_view, Args>(&XApp::StartCoroutine))
      .Static("StopCoroutine", Pick<const Task&>(&XApp::StopCoroutine))
      .Static("StopCoroutine", Pick<std::string_view>(&XApp::StopCoroutine))
      .Static("StopAllCoroutines", &XApp::StopAllCoroutines);

  using enum XSystemInfo::PlatformName;
  // The names are listed by hand, so a new enumerator needs its own pair here.
  types.Enum<XSystemInfo::PlatformName>(
      "Gannet.XSystemInfo.PlatformName",
      {{"Android", Android}, {"Ios", Ios}, {"Window", Window}, {"Mac", Mac}, {"WebGL", WebGL}});
  // A function pointer does not carry default arguments, so Defaults repeats the one that
  // XSystemInfo::Init declares. The two have to be changed together.
  types.Statics("Gannet.XSystemInfo")
      .StaticField("ScreenProportion", &XSystemInfo::ScreenProportion)
      .StaticField("targetPlatform", &XSystemInfo::targetPlatform)
      .Static("Init", &XSystemInfo::Init)
      .Defaults(Android);

  // LoadSceneAsync returns an operation that the caller can follow, while UnLoadScene starts an
  // asynchronous unload and returns nothing.
  types.Statics("Gannet.XSceneLoader")
      .Static("LoadScene", &XSceneLoader::LoadScene)
      .Static("LoadSceneAsync", &XSceneLoader::LoadSceneAsync)
      .Static("UnLoadScene", &XSceneLoader::UnLoadScene);
}

}  // namespace gannet
