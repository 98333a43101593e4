/*
 * Describes the script host interface, its module and the Lua clients to the type registry, with
 * base classes entered ahead of the classes that name them.
 */
#include "core/Types.h"

#include "core/loaders/XScriptsLoaderBase.h"
#include "core/scripting/XLuaClient.h"
#include "core/scripting/XScripts.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

void RegisterScriptingTypes(TypeRegistry& types) {
  types.Class<IXScripts>("Gannet.IXScripts")
      .Method("DoFile", &IXScripts::DoFile)
      .Method("DoString", &IXScripts::DoString)
      .Method("PostMessage", &IXScripts::PostMessage)
      .Method("PostMessageToMainThread", &IXScripts::PostMessageToMainThread)
      .Method("Init", &IXScripts::Init)
      .Method("InitAsync", &IXScripts::InitAsync)
      .Method("Reload", &IXScripts::Reload)
      .Method("Clear", &IXScripts::Clear)
      .Method("StartMain", &IXScripts::StartMain)
      .Method("InitProgress", &IXScripts::InitProgress)
      .Method("IsInitDone", &IXScripts::IsInitDone);
  // `GetTable` is overloaded, because the class also brings in the module's versions, so a lambda
  // picks the one that takes a path.
  types.Class<XScripts, XModule, IXScripts>("Gannet.XScripts")
      .New<>()
      .Static("LoadFile", &XScripts::LoadFile)
      .Method("GetTable",
              [](XScripts& self, std::string_view path) { return self.GetTable(path); });

  types.Class<LuaClient, Behaviour>("Gannet.LuaClient").Hidden();
  // `scriptLoader` is read through a lambda at the time of access, since the loader is chosen
  // after start-up. A function pointer carries no default arguments, so `Defaults` supplies the
  // chunk name for `DoString`.
  types.Class<XLuaClient, LuaClient>("Gannet.XLuaClient")
      .StaticProperty("scriptLoader", [] { return XLuaClient::scriptLoader; })
      .Static("DoFile", &XLuaClient::DoFile)
      .Static("Require", &XLuaClient::Require)
      .Static("DoString", &XLuaClient::DoString)
      .Defaults(XLuaClient::CHUNK_NAME)
      .Static("ShowStack", &XLuaClient::ShowStack)
      .Static("StackMsg", &XLuaClient::StackMsg)
      .Static("SetUseNativeInt64", &XLuaClient::SetUseNativeInt64);
}

}  // namespace gannet
