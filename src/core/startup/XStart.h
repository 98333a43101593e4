#pragma once

#include "core/startup/SplashScreen.h"
#include "core/startup/XSystemInfo.h"

namespace gannet {

// The start component of the first scene. Its creation sets the whole framework up; from then on it
// passes the frames, the back key, pause and quit on to XApp.
class XStart : public Behaviour {
public:
  // The game starts when it says so. Unset, it is that of the object "Splash", if there is one.
  Ref<SplashScreen> splashScreen;

  // The build's settings, read once at creation.
  bool Debug = false;
  bool DebugNetwork = false;
  bool DebugAssets = false;
  bool GMTools = true;
  bool SDKEnabled = false;
  std::string ResourceVersion;
  std::string PlatformServerURL;
  std::string EventReportUrl;
  std::string GlobalAttributes;
  std::string FileServerUrl;
  std::string ContractUser;
  std::string ContractPrivacy;

  // The start of a web host, behind the loading screen. The component's creation does not run it.
  Task GameStartAsync(XSystemInfo::PlatformName targetPlatform);

protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

private:
  void Update() override;
  void LateUpdate() override;

  void HookSplash();
  void CopySwitches() const;
  void AfterInit() const;
  std::string GlobalsChunk() const;

  int oldWidth = 0;
  int oldHeight = 0;
  bool mHasStarted = false;  // a second start component stays idle
};

}  // namespace gannet
