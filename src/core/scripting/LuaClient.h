#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneManager.h"
#include "platform/script/LuaFileLoader.h"
#include "platform/script/LuaState.h"

namespace gannet {

class LuaLooper;

// The component that owns the process's Lua state and runs its opening sequence.
class LuaClient : public Behaviour {
public:
  // The running host. There is never more than one.
  static Ref<LuaClient> Instance;

  // Null without a running host.
  static LuaState* GetMainState();
  static LuaFunction GetFunction(std::string_view path);

  virtual void StartMain(bool dontCall);

  // Closes the state, after Lua's "OnApplicationQuit". A second call does nothing.
  virtual void Destroy();

  void AttachProfiler();
  void OpenCJson();

protected:
  virtual bool OpensAtCreation() const { return true; }
  virtual std::shared_ptr<LuaFileLoader> InitLoader() { return LuaFileLoader::Current(); }
  virtual void LoadLuaFiles() { OnLoadFinished(); }
  virtual void OpenLibs();
  virtual void CallMain();
  virtual void Bind();
  virtual void OnLoadFinished();
  virtual void OnSceneLoaded(const Scene& scene, LoadSceneMode mode);

  void Awake() override;
  void OnDestroy() override { Destroy(); }
  void OnApplicationQuit() override { Destroy(); }

  // Null before the opening and after the teardown.
  LuaState* State() const;
  void Init();
  void StartLooper();

  Ref<LuaLooper> loop;
  LuaFunction levelLoaded;
  LuaTable profiler;

private:
  void DetachProfiler();

  // Lua may be running during the teardown, so the state's memory goes only with this component's.
  std::unique_ptr<LuaState> mState;
  bool mTearingDown = false;
};

}  // namespace gannet
