#include "core/Types.h"

#include "core/startup/XApp.h"
#include "core/startup/XSceneLoader.h"
#include "core/startup/XStart.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

void RegisterStartupTypes(TypeRegistry& types) {
  types.Class<XStart, Behaviour>("Gannet.XStart")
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

  types.Statics("Gannet.XApp")
      .StaticField("rootGameObject", &XApp::rootGameObject)
      .StaticField("behaviour", &XApp::behaviour)
      .StaticField("script", &XApp::script)
      .Static("GameInit", &XApp::GameInit)
      .Static("GameStart", &XApp::GameStart)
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
  types.Enum<XSystemInfo::PlatformName>(
      "Gannet.XSystemInfo.PlatformName",
      {{"Android", Android}, {"Ios", Ios}, {"Window", Window}, {"Mac", Mac}, {"WebGL", WebGL}});
  types.Statics("Gannet.XSystemInfo")
      .StaticField("ScreenProportion", &XSystemInfo::ScreenProportion)
      .StaticField("targetPlatform", &XSystemInfo::targetPlatform)
      .Static("Init", &XSystemInfo::Init)
      .Defaults(Android);

  types.Statics("Gannet.XSceneLoader")
      .Static("LoadScene", &XSceneLoader::LoadScene)
      .Static("LoadSceneAsync", &XSceneLoader::LoadSceneAsync)
      .Static("UnLoadScene", &XSceneLoader::UnLoadScene);
}

}  // namespace gannet
