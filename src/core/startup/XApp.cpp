/*
 * Carries the application from initialisation to release by passing each step on to the XObject
 * registry and to the script module. Prepare sets the shared state that the rest relies on: the
 * start component, its object and the script module. GameInit runs it and then announces the start
 * to the scripts, GameStart runs their main part, and GameRelease undoes it all. The script module
 * is looked up anew at each use, so a message sent when there is none is dropped.
 */
#include "core/startup/XApp.h"

#include "core/XConfig.h"
#include "core/XLog.h"
#include "core/scripting/XScripts.h"
#include "net/bridge/XPlatform.h"
#include "platform/base/Console.h"
#include "resources/files/XPath.h"

namespace gannet {

Ref<GameObject> XApp::rootGameObject;
Ref<Behaviour> XApp::behaviour;
std::shared_ptr<IXScripts> XApp::script;

// Each lookup also refreshes `script`, which becomes null when the module is absent or is not an
// IXScripts.
std::shared_ptr<IXScripts> XApp::Scripts() {
  return script = std::dynamic_pointer_cast<IXScripts>(
             XObject::GetObject(XConfig_Module::MODULE_SCTIPT));
}

void XApp::PostMessage(std::initializer_list<Value> message) {
  if (const auto scripts = Scripts()) {
    scripts->PostMessage(message);
  }
}

std::shared_ptr<IXScripts> XApp::Prepare(Behaviour& start,
                                         XSystemInfo::PlatformName targetPlatform) {
  XSystemInfo::Init(targetPlatform);
  behaviour = &start;
  rootGameObject = &start.GetGameObject();
  XPath::Init();
  // A module registered beforehand is kept; the default XScripts is made only when the lookup
  // finds none. The result is therefore never null, and both forms of GameInit use it unchecked.
  if (!Scripts()) {
    const auto scripts = std::make_shared<XScripts>();
    scripts->Register(XConfig_Module::MODULE_SCTIPT);
    script = scripts;
    XLog::Log("使用默认脚本管理器", XLog::LogType::Game);
  }
  return script;
}

bool XApp::GameInit(Behaviour& start, XSystemInfo::PlatformName targetPlatform) {
  // On failure neither XPlatform::Init nor the "start" message follows, but what Prepare has set
  // stays in place.
  if (!Prepare(start, targetPlatform)->Init()) {
    XLog::LogError("脚本初始化失败!!", XLog::LogType::Game);
    return false;
  }
  XPlatform::Init();
  PostMessage({"XApp", "start"});
  return true;
}

void XApp::GameStart() {
  if (const auto scripts = Scripts()) {
    scripts->StartMain(false);
  }
}

void XApp::GameUpdate() {
  XObject::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void XApp::GameLateUpdate() {
  XObject::LateUpdate(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void XApp::GameReset() {
  XObject::ResetAll();
  PostMessage({"XApp", "reset"});
}

void XApp::GameRelease() {
  if (XConfig::isDebug) {
    XLog::LogWarning("卸载游戏!!", XLog::LogType::Game);
  }
  // A script's error must not keep the services from stopping.
  if (const auto scripts = Scripts()) {
    // The two steps are guarded separately, so that the scripts are cleared even when the release
    // message throws.
    LogExceptions([] { PostMessage({"XApp", "release"}); });
    LogExceptions([&] { scripts->Clear(); });
  }
  XObject::ClearAll();
  script = nullptr;
  rootGameObject = nullptr;
  behaviour = nullptr;
}

void XApp::InitLog(std::string_view msg) {
  Console::Log(fmt::format("game init info : {}", msg));
}

Task XApp::StartCoroutine(std::string_view methodName, Args value) {
  return behaviour->StartCoroutineByName(methodName, value);
}

}  // namespace gannet
