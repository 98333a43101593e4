#pragma once

#include <atomic>
#include <string>

namespace gannet {

// Process-wide switches. The start component sets them from its settings; Lua may change them.
struct XConfig {
  static inline bool isDebug = false;
  static inline bool isDebugAssets = true;
  // The socket's thread reads these two.
  static inline std::atomic<bool> isDebugNetWork = false;
  static inline bool isGM = false;
  static inline std::atomic<bool> isDebugNetWorkInDeep = false;
  static inline float _ASSETS_LIFE_TIME = 30;

  // The fields of a bound table that hold its XBehaviour and its XModule.
  static std::string _SCRIPT_BEHAVIOUR_NAME_;
  static std::string _SCRIPT_CONTAINER_NAME_;
};

// The registry names of the core services.
struct XConfig_Module {
  static std::string MODULE_ASSETSMANAGER;
  static std::string MODULE_THREAD;
  static std::string MODULE_SCTIPT;
};

// The names of a bound table's callbacks. They are read when the table is bound.
struct XConfig_Script {
  static std::string _awake_ref_;
  static std::string _start_ref_;
  static std::string _onDestroy_ref_;
  static std::string _onEnable_ref_;
  static std::string _onDisable_ref_;
  static std::string _onTriggerEnter_ref_;
  static std::string _onTriggerExit_ref_;
  static std::string _onInit_ref_;
  static std::string _onRemove_ref_;
  static std::string _onMessage_ref_;
  static std::string _onReset_ref_;
};

}  // namespace gannet
