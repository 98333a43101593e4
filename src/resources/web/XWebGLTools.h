#pragma once

#include "platform/assets/AssetBundle.h"
#include "platform/host/Preferences.h"
#include "platform/scene/Task.h"

namespace gannet {

// The host of a browser build. This build has no such host, so its calls do nothing or give fixed
// answers; the store, the screen and the bundle requests work as on every target. Main thread only.
class XWebGLTools {
public:
  using KeyboardCall = Callback<void(std::string_view text)>;

  static Task Init();

  // Raises until the host has set it.
  static const std::string& GetOpenId();
  static void SetOpenId(std::string_view id) { _openid = id; }

  static std::string GetDeviceInfo() { return {}; }
  static std::string GetSystem() { return {}; }
  static std::string GetPlatform() { return {}; }
  static std::string GetDeviceModel() { return {}; }
  static std::string GetPlatformName() { return "webgl"; }
  static std::string GetBundleIdentifier();
  static float GetHairWidth();
  static bool IsPortrait();
  static void SetResolution(int w, int h);

  static void OnMemoryWarning(Action result) { _onMemoryWarning = std::move(result); }
  static void TriggerGC() {}
  static void SetPreloadList(const std::vector<std::string>& /*strings*/) {}
  static void SetPreloadConcurrent(int /*num*/) {}
  static void RestartApp() {}
  static void QuitApp() {}

  static void ShowKeyboard(std::string_view /*content*/, int /*maxL*/,
                           std::string_view /*confirmType*/) {}
  static void HideKeyboard() {}
  static void SetOnKeyboardConfirm(const KeyboardCall& action) { _onConfirm += action; }
  static void SetOnKeyboardComplete(const KeyboardCall& action) { _onComplete += action; }
  static void SetOnKeyboardInput(const KeyboardCall& action) { _onInput += action; }
  static void RemoveOnKeyboardConfirm(const KeyboardCall& action) { _onConfirm -= action; }
  static void RemoveOnKeyboardComplete(const KeyboardCall& action) { _onComplete -= action; }
  static void RemoveOnKeyboardInput(const KeyboardCall& action) { _onInput -= action; }

  // The caller URL-escapes a text before storing it; `GetDataStr` undoes that.
  static bool HasData(std::string_view k) { return Preferences::HasKey(k); }
  static void DeleteData(std::string_view k) { Preferences::DeleteKey(k); }
  static void SetDataStr(std::string_view k, std::string_view v) { Preferences::SetString(k, v); }
  static void SetDataInt(std::string_view k, int v) { Preferences::SetInt(k, v); }
  static void SetDataFloat(std::string_view k, float v) { Preferences::SetFloat(k, v); }
  static std::string GetDataStr(std::string_view k, std::string_view defaultValue);
  static int GetDataInt(std::string_view k, int defaultValue) {
    return Preferences::GetInt(k, defaultValue);
  }
  static float GetDataFloat(std::string_view k, float defaultValue) {
    return Preferences::GetFloat(k, defaultValue);
  }
  static void SaveData() { Preferences::Save(); }

  // The request is not sent yet.
  static std::shared_ptr<AssetBundleCreateRequest> GetAssetBundle(std::string_view bundlePath);
  static Ref<AssetBundle> GetAbFromRequest(AssetBundleCreateRequest& request);
  static void XUnload(AssetBundle* ab, bool unloadAllObjects);

private:
  static void FreeMemory();

  static inline std::string _openid;
  static inline Action _onMemoryWarning;
  static inline KeyboardCall _onConfirm;
  static inline KeyboardCall _onComplete;
  static inline KeyboardCall _onInput;
};

}  // namespace gannet
