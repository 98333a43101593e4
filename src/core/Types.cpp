/*
 * Describes the core's switches, names and logger to the type registry under their `Gannet.`
 * names, then calls the functions that describe the other core areas. Plain variables are bound by
 * address, so a script reads and writes the very variable that C++ uses. Atomic ones go through a
 * getter and a setter instead.
 */
#include "core/Types.h"

#include "core/XConfig.h"
#include "core/XLog.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

// The two network switches are atomics shared with the socket's thread, so they are loaded and
// stored through lambdas and not exposed as bare fields.
void DescribeSwitches(TypeRegistry& types) {
  types.Statics("Gannet.XConfig")
      .StaticField("isDebug", &XConfig::isDebug)
      .StaticField("isDebugAssets", &XConfig::isDebugAssets)
      .StaticProperty(
          "isDebugNetWork", [] { return XConfig::isDebugNetWork.load(); },
          [](bool on) { XConfig::isDebugNetWork = on; })
      .StaticField("isGM", &XConfig::isGM)
      .StaticProperty(
          "isDebugNetWorkInDeep", [] { return XConfig::isDebugNetWorkInDeep.load(); },
          [](bool on) { XConfig::isDebugNetWorkInDeep = on; })
      .StaticField("_ASSETS_LIFE_TIME", &XConfig::_ASSETS_LIFE_TIME)
      .StaticField("_SCRIPT_BEHAVIOUR_NAME_", &XConfig::_SCRIPT_BEHAVIOUR_NAME_)
      .StaticField("_SCRIPT_CONTAINER_NAME_", &XConfig::_SCRIPT_CONTAINER_NAME_);
  // The quoted names are what scripts write, `MODULE_SCTIPT` included, so a change of spelling
  // here breaks the scripts that use it.
  types.Statics("Gannet.XConfig_Module")
      .StaticField("MODULE_ASSETSMANAGER", &XConfig_Module::MODULE_ASSETSMANAGER)
      .StaticField("MODULE_THREAD", &XConfig_Module::MODULE_THREAD)
      .StaticField("MODULE_SCTIPT", &XConfig_Module::MODULE_SCTIPT);
  // Since these names are read when a table is bound, a script that changes one affects only the
  // tables bound afterwards.
  types.Statics("Gannet.XConfig_Script")
      .StaticField("_awake_ref_", &XConfig_Script::_awake_ref_)
      .StaticField("_start_ref_", &XConfig_Script::_start_ref_)
      .StaticField("_onDestroy_ref_", &XConfig_Script::_onDestroy_ref_)
      .StaticField("_onEnable_ref_", &XConfig_Script::_onEnable_ref_)
      .StaticField("_onDisable_ref_", &XConfig_Script::_onDisable_ref_)
      .StaticField("_onTriggerEnter_ref_", &XConfig_Script::_onTriggerEnter_ref_)
      .StaticField("_onTriggerExit_ref_", &XConfig_Script::_onTriggerExit_ref_)
      .StaticField("_onInit_ref_", &XConfig_Script::_onInit_ref_)
      .StaticField("_onRemove_ref_", &XConfig_Script::_onRemove_ref_)
      .StaticField("_onMessage_ref_", &XConfig_Script::_onMessage_ref_)
      .StaticField("_onReset_ref_", &XConfig_Script::_onReset_ref_);
}

// Lets a script log any value by turning it into text first. That happens before the logger looks
// at `useLog`, so the conversion costs its time even with logging off. The type of `WRITE` also
// picks the text overload of `LogError` over the one for exceptions.
template <void (*WRITE)(std::string_view, XLog::LogType)>
void WriteValue(const Value& message, XLog::LogType type) {
  WRITE(message.ToString(), type);
}

void DescribeLogger(TypeRegistry& types) {
  using enum XLog::LogType;
  // A new category needs a row here as well as in the C++ enum, or scripts cannot name it.
  types.Enum<XLog::LogType>("Gannet.XLog.LogType", {{"None", None},
                                                    {"Assets", Assets},
                                                    {"Network", Network},
                                                    {"Object", Object},
                                                    {"Script", Script},
                                                    {"UI", UI},
                                                    {"World", World},
                                                    {"Sound", Sound},
                                                    {"Game", Game},
                                                    {"Download", Download},
                                                    {"Other", Other}});
  // A function pointer does not carry C++ default arguments, so each `Defaults` repeats the `None`
  // of the header.
  types.Statics("Gannet.XLog")
      .StaticProperty(
          "useLog", [] { return XLog::useLog.load(); }, [](bool on) { XLog::useLog = on; })
      .Static("Log", &WriteValue<XLog::Log>)
      .Defaults(None)
      .Static("LogWarning", &WriteValue<XLog::LogWarning>)
      .Defaults(None)
      .Static("LogError", &WriteValue<XLog::LogError>)
      .Defaults(None);
}

}  // namespace

void RegisterCoreTypes(TypeRegistry& types) {
  DescribeSwitches(types);
  DescribeLogger(types);
  RegisterRegistryTypes(types);
  RegisterScriptingTypes(types);
  RegisterStartupTypes(types);
  RegisterEventBusTypes(types);
  RegisterThreadTypes(types);
}

}  // namespace gannet
