/*
 * Describes the pool manager, its request object and the instance component to a type registry, so
 * that scripts can reach them by name. RegisterPoolTypes is the entry point: it obtains one
 * builder for the manager singleton, passes it by reference to add first the settings and then the
 * operations, and registers the request and instance classes directly on the registry. The strings
 * are the names that scripts use, so renaming a C++ member need not change them, while changing a
 * string breaks the scripts that use it.
 */
#include "resources/pools/Types.h"

#include "core/objects/DescribeSingleton.h"
#include "platform/render/materials/Material.h"
#include "resources/pools/XResManager.h"

namespace gannet {
namespace {

using Manager = XResManager;
using Text = std::string_view;

// The plain settings are bound by address, so a script and the manager share one variable and a
// new value counts from the next read. GARBAGETIME, for instance, is read when GC is called, while
// POOLLIFE reaches only pools whose maxlife is still negative when their life is refreshed.
void DescribeSettings(ClassBuilder<Manager>& manager) {
  // The properties QualityLevel and OriginalQualityLevel share a getter but not a setter. Starting
  // from 999, setting QualityLevel to 1 posts the change event and passes 1 to the instances.
  // Setting OriginalQualityLevel to 1 just stores it, and a later QualityLevel of 1 then finds no
  // difference and does nothing.
  manager.StaticField("GARBAGETIME", &Manager::GARBAGETIME)
      .StaticField("GARBAGECOUNT", &Manager::GARBAGECOUNT)
      .StaticField("POOLLIFE", &Manager::POOLLIFE)
      .StaticField("NODELIFE", &Manager::NODELIFE)
      .StaticField("NODEGARBAGECOUNT", &Manager::NODEGARBAGECOUNT)
      .StaticField("POOLGARBAGECOUNT", &Manager::POOLGARBAGECOUNT)
      .StaticField("EffectParticleCount", &Manager::EffectParticleCount)
      .StaticProperty("QualityLevel", &Manager::GetQualityLevel, &Manager::SetQualityLevel)
      .StaticProperty("OriginalQualityLevel", &Manager::GetQualityLevel,
                      &Manager::SetOriginalQualityLevel)
      .StaticProperty("EffectQuality", &Manager::GetEffectQuality, &Manager::SetEffectQuality);
}

// Pick names the parameter types of one overload, since the bare address of an overloaded function
// is ambiguous. A function pointer carries no default arguments, so Defaults repeats those of the
// header for the entry before it and must be kept in step with them: null and 0 for Get, an
// initCount of 1 for Add, GetAsync and AddAsync.
void DescribeOperations(ClassBuilder<Manager>& manager) {
  // The asynchronous calls come in a LuaFunction form and a native form. The LoadAsset lambdas put
  // the resource name before the handle, which C++ takes first. The names with a leading
  // underscore are instance methods, whereas their static twins fetch the singleton themselves.
  // The property rootNode has a getter alone, so scripts cannot replace the root through it.
  manager.Static("Get", Pick<Text, Transform*, int>(&Manager::Get))
      .Defaults(nullptr, 0)
      .Static("Get", Pick<Text, int>(&Manager::Get))
      .Static("Add", Pick<Text, int>(&Manager::Add))
      .Defaults(1)
      .Static("Add", Pick<Text, int, float>(&Manager::Add))
      .Static("GetAsync", Pick<Text, LuaFunction, int>(&Manager::GetAsync))
      .Defaults(1)
      .Static("GetAsync", Pick<Text, Manager::AsyncGetFinishCall, int>(&Manager::GetAsync))
      .Defaults(1)
      .Static("AddAsync", Pick<Text, LuaFunction, int>(&Manager::AddAsync))
      .Defaults(1)
      .Static("AddAsync", Pick<Text, Manager::AsyncAddFinishCall, int>(&Manager::AddAsync))
      .Defaults(1)
      .Static("LoadAsset",
              [](Text resName, int& abIndex) { return Manager::LoadAsset(abIndex, resName); })
      .Static("LoadAsset", [](Text resName, const Type* type,
                              int& abIndex) { return Manager::LoadAsset(abIndex, resName, type); })
      .Static("LoadAssetAsync", Pick<Text, LuaFunction>(&Manager::LoadAssetAsync))
      .Static("LoadAssetAsync", Pick<Text, AsyncLoadAssetFinishCall>(&Manager::LoadAssetAsync))
      .Static("LoadAssetAsync", Pick<Text, const Type*, LuaFunction>(&Manager::LoadAssetAsync))
      .Static("LoadAssetAsync",
              Pick<Text, const Type*, AsyncLoadAssetFinishCall>(&Manager::LoadAssetAsync))
      .Static("HasRes", &Manager::HasRes)
      .Static("GetResCanLoad", &Manager::GetResCanLoad)
      .Static("ReleaseInfo", &Manager::ReleaseInfo)
      .Static("Clear", &Manager::Clear)
      .Static("GC", &Manager::GC)
      .Static("SetGCCall", &Manager::SetGCCall)
      .Static("UnloadUnusedInfo", &Manager::UnloadUnusedInfo)
      .Static("SetDownFileLuaCall", &Manager::SetDownFileLuaCall)
      .Static("SetFileReadyLuaCall", &Manager::SetFileReadyLuaCall)
      .Method("UpdateInpackageFileState", &Manager::UpdateInpackageFileState)
      .Method("_ReleaseInfo", &Manager::_ReleaseInfo)
      .Method("_GetResCanLoad", &Manager::_GetResCanLoad)
      .Property("rootNode", [](Manager& self) { return self.rootNode; });
}

// The callback fields form three pairs of one Lua and one native function: luaCall and nativeCall
// serve GetAsync, the Add pair AddAsync and the Load pair LoadAssetAsync. The manager sets
// isNotExists when files are missing, and with it fileName if the bundle table knows the key.
void DescribeRequest(TypeRegistry& types) {
  types.Class<XResRequest, Bindable>("Gannet.XResRequest")
      .Field("key", &XResRequest::key, Lua)
      .Field("initCount", &XResRequest::initCount, Lua)
      .Field("luaCall", &XResRequest::luaCall, Lua)
      .Field("luaAddCall", &XResRequest::luaAddCall, Lua)
      .Field("luaLoadCall", &XResRequest::luaLoadCall, Lua)
      .Field("nativeCall", &XResRequest::nativeCall, Lua)
      .Field("nativeAddCall", &XResRequest::nativeAddCall, Lua)
      .Field("nativeLoadCall", &XResRequest::nativeLoadCall, Lua)
      .Field("isLoad", &XResRequest::isLoad, Lua)
      .Field("loadType", &XResRequest::loadType, Lua)
      .Field("isNotExists", &XResRequest::isNotExists, Lua)
      .Field("fileName", &XResRequest::fileName, Lua)
      .Field("request", &XResRequest::request, Lua)
      .Method("Clear", &XResRequest::Clear)
      .Method("Progress", &XResRequest::Progress)
      .Method("IsDone", &XResRequest::IsDone);
}

void DescribeInstance(TypeRegistry& types) {
  types.Class<XResNode>("Gannet.XResNode");
  // The pool itself calls several of these, such as OnCreate when it hands an instance out and
  // SetParent when it takes one back. It tells free instances by their valid flag, which is not
  // listed here, and not by IsUsed.
  types.Class<XResObject, Behaviour, XResNode>("Gannet.XResObject")
      .StaticField("UseActiveSelf", &XResObject::UseActiveSelf)
      .Field("isNew", &XResObject::isNew, Lua)
      .Method("Release", &XResObject::Release)
      .Method("GetResType", &XResObject::GetResType)
      .Method("GetClearFlag", &XResObject::GetClearFlag)
      .Method("GetNodeLife", &XResObject::GetNodeLife)
      .Method("GetPoolLife", &XResObject::GetPoolLife)
      .Method("Init", &XResObject::Init)
      .Method("OnRelease", &XResObject::OnRelease)
      .Method("OnCreate", &XResObject::OnCreate)
      .Method("SetVisible", &XResObject::SetVisible)
      .Method("IsVisible", &XResObject::IsVisible)
      .Method("InitSortingOrder", &XResObject::InitSortingOrder)
      .Method("ResetSortingOrder", &XResObject::ResetSortingOrder)
      .Method("SetSortingOrder", &XResObject::SetSortingOrder)
      .Method("SetParent", &XResObject::SetParent)
      .Method("SetParentForSelf", &XResObject::SetParentForSelf)
      .Method("SetTransform", &XResObject::SetTransform)
      .Method("SetGOActive", &XResObject::SetGOActive)
      .Method("SetLayer", &XResObject::SetLayer)
      .Method("SetSpeed", &XResObject::SetSpeed)
      .Method("SetBehiouverEnabled", &XResObject::SetBehiouverEnabled)
      .Method("SetBlack", &XResObject::SetBlack)
      .Method("SetColor", &XResObject::SetColor)
      .Method("SetPropertyFloat", &XResObject::SetPropertyFloat)
      .Method("SetPropertyColor", &XResObject::SetPropertyColor)
      .Method("FindMaterial", &XResObject::FindMaterial)
      .Method("SetParticleQuality", &XResObject::SetParticleQuality)
      .Method("InitParticleData", &XResObject::InitParticleData)
      .Method("InitParticleStartColor", &XResObject::InitParticleStartColor)
      .Method("SetParticleColorAlpha", &XResObject::SetParticleColorAlpha)
      .Method("SetLightEnabled", &XResObject::SetLightEnabled)
      .Method("SetLightingMap", &XResObject::SetLightingMap)
      .Method("SetTerrainLightingMap", &XResObject::SetTerrainLightingMap)
      .Method("SetTerrainDetailObjectSetting", &XResObject::SetTerrainDetailObjectSetting)
      .Method("UseForUI", &XResObject::UseForUI)
      .Property("IsUsed", &XResObject::IsUsed, &XResObject::SetIsUsed);
}

}  // namespace

void RegisterPoolTypes(TypeRegistry& types) {
  ClassBuilder<Manager> manager = DescribeSingleton<Manager>(types, "Gannet.XResManager");
  DescribeSettings(manager);
  DescribeOperations(manager);
  DescribeRequest(types);
  DescribeInstance(types);
}

}  // namespace gannet
