#pragma once

#include "core/scripting/IXScripts.h"
#include "core/startup/XSystemInfo.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class GameLoading;

// The application's life, as the start component and Lua drive it.
class XApp {
public:
  // The start component and its object, from initialisation to release.
  static Ref<GameObject> rootGameObject;
  static Ref<Behaviour> behaviour;
  static std::shared_ptr<IXScripts> script;

  // Looks the script module up by name, as every use does. Null when there is none.
  static std::shared_ptr<IXScripts> Scripts();

  // Sends a script message when there is a script module: `XApp::PostMessage({"XApp", "pause"})`.
  static void PostMessage(std::initializer_list<Value> message);

  static bool GameInit(Behaviour& start, XSystemInfo::PlatformName targetPlatform);
  static void GameStart();
  static void GameUpdate();
  static void GameLateUpdate();
  static void GamePause() { PostMessage({"XApp", "pause"}); }
  static void GameResume() { PostMessage({"XApp", "resume"}); }
  static void GameInput() { PostMessage({"XApp", "input"}); }
  static void GameReset();
  static void GameRelease();

  // The asynchronous forms of `GameInit` and `GameStart`, behind the loading screen.
  static Task GameInitAsync(Ref<Behaviour> start, XSystemInfo::PlatformName targetPlatform);
  static Task GameStartAsync();

  static void InitLog(std::string_view msg);

  // The loading screen of the asynchronous start, made from the resource "GameLoading" when there
  // is one. Progress runs from 0 to 1.
  static Ref<GameLoading> gameLoading;
  static void CreateGameLoading();
  static void SetInitProgress(float t);
  static void DestroyGameLoading();

  // Services run their tasks on the start component.
  static Task StartCoroutine(Task task) { return behaviour->StartCoroutine(std::move(task)); }
  static Task StartCoroutine(std::string_view methodName, Args value);
  static void StopCoroutine(const Task& task) { task.Stop(); }
  static void StopCoroutine(std::string_view methodName) { behaviour->StopCoroutine(methodName); }
  static void StopAllCoroutines() { behaviour->StopAllCoroutines(); }

private:
  static std::shared_ptr<IXScripts> Prepare(Behaviour& start,
                                            XSystemInfo::PlatformName targetPlatform);
};

}  // namespace gannet
