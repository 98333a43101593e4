#pragma once

#include "core/scripting/LuaClient.h"

namespace gannet {

class XScriptsLoaderBase;

// The game's Lua host: it chooses the script loader and carries script messages into Lua.
class XLuaClient : public LuaClient {
public:
  using CallBeforMain = Action;

  // The name of every text chunk in Lua's error messages.
  static constexpr std::string_view CHUNK_NAME = "XLuaClient";

  // Chosen once, and kept across hosts.
  static std::shared_ptr<XScriptsLoaderBase> scriptLoader;
  static CallBeforMain DoSomethingCallBeforMain;

  // A host that is made while this is set leaves the opening of the state to `InitAsync`.
  static inline bool opensLater = false;

  // Calls the function, when it is set, with the table (when that is set) and then the rest.
  template <class... A>
  static void CallMethod(const LuaFunction& func, const LuaTable& table, const A&... parms) {
    if (table) {
      func.Call(table, parms...);
    } else {
      func.Call(parms...);
    }
  }

  // The same without further arguments, and then `after`, which runs also when the call raises.
  template <class After>
  static void CallMethodThen(const LuaFunction& func, const LuaTable& table, After after) {
    try {
      CallMethod(func, table);
    } catch (...) {
      after();
      throw;
    }
    after();
  }

  static void SafeRelease(LuaHandle& handle) { handle.Release(); }

  // Each gives the script's first result, and nil without a host.
  static Value DoFile(std::string_view fileName);
  static Value Require(std::string_view fileName);
  static Value DoString(std::string_view chunk, std::string_view chunkName = CHUNK_NAME);

  static lua_State* GetL();
  [[noreturn]] static void ShowStack(std::string_view message);
  static std::string StackMsg(std::string_view message);
  static void SetUseNativeInt64(bool b);

  virtual void OnLowMemory();

  // Calls "OnNativeMessage". A message is dropped while Lua has no such function.
  virtual void PostMessage(Args obj);

  void Reset() { StartMain(false); }
  void ScriptsStart() { StartMain(false); }
  void Reload();
  void Clear();

  // Waits for the loader's bundles, and then opens the state unless that has been done.
  Task InitAsync(std::string abManifestName);
  float InitProgress() const;
  bool IsInitDone() const { return isInitDone; }

  void Destroy() override;

protected:
  bool OpensAtCreation() const override { return !opensLater; }
  std::shared_ptr<LuaFileLoader> InitLoader() override;
  void OnLoadFinished() override;
  void OnSceneLoaded(const Scene& scene, LoadSceneMode mode) override;

private:
  // Once it is found, a later definition of the global is not seen.
  void CacheGlobal(LuaFunction& function, std::string_view name) const;

  LuaFunction messageFunction;
  LuaFunction onLowMemoryFunction;
  bool isInitDone = false;
};

}  // namespace gannet
