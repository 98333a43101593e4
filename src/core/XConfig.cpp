/*
 * Gives the configurable names their initial values. They are plain mutable strings without a
 * lock. Static initialisers in other source files must not read them, as the order of
 * initialisation between files is not fixed.
 */
#include "core/XConfig.h"

namespace gannet {

// A bound table keeps its own fields under these two names, so a script should not use them for
// other data.
std::string XConfig::_SCRIPT_BEHAVIOUR_NAME_ = "Behaviour";
std::string XConfig::_SCRIPT_CONTAINER_NAME_ = "Container";

std::string XConfig_Module::MODULE_ASSETSMANAGER = "AssetsManager";
std::string XConfig_Module::MODULE_THREAD = "ThreadManager";
std::string XConfig_Module::MODULE_SCTIPT = "GAME_GOD";

std::string XConfig_Script::_awake_ref_ = "awake";
std::string XConfig_Script::_start_ref_ = "start";
std::string XConfig_Script::_onDestroy_ref_ = "onDestroy";
std::string XConfig_Script::_onEnable_ref_ = "onEnable";
std::string XConfig_Script::_onDisable_ref_ = "onDisable";
std::string XConfig_Script::_onTriggerEnter_ref_ = "onTriggerEnter";
std::string XConfig_Script::_onTriggerExit_ref_ = "onTriggerExit";
std::string XConfig_Script::_onInit_ref_ = "onInit";
std::string XConfig_Script::_onRemove_ref_ = "onRemove";
std::string XConfig_Script::_onMessage_ref_ = "onMessage";
std::string XConfig_Script::_onReset_ref_ = "onReset";

}  // namespace gannet
