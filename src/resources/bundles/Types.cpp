/*
 * Registers the bundle classes with the type registry, under the names and signatures by which
 * other code finds them at run time. `RegisterBundleTypes` gets one builder for the manager's
 * singleton and passes it through three functions, each of which adds a group of members. The
 * other two functions work on the registry itself and describe the table entries and the helper
 * classes. Calls are chained, and a `Defaults` belongs to the member just before it, so the two
 * must be moved together.
 */
#include "resources/bundles/Types.h"

#include "core/objects/DescribeSingleton.h"
#include "platform/assets/AssetBundleRequests.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/bundles/XAssetReleaser.h"

namespace gannet {
namespace {

using Manager = XAssetBundleManager;
using Info = XAssetBundleInfo;
using Text = std::string_view;

// The quoted names are separate from the C++ ones, so renaming a member here in C++ leaves the
// registered name as it was. `ASSETBUNDLELIFE` goes in by address, unlike the constants above it,
// so that readers get its present value, the one that `XAssetBundleInfo::Release` uses as well.
void DescribeLookups(ClassBuilder<Manager>& manager) {
  manager.Constant("InvalidId", Manager::InvalidId)
      .Constant("ARRAY_INCREASE_LENGTH", Manager::ARRAY_INCREASE_LENGTH)
      .Constant("MANIFEST_NAME", Manager::MANIFEST_NAME)
      .StaticField("ASSETBUNDLELIFE", &Manager::ASSETBUNDLELIFE)
      .Field("manifest", &Manager::manifest, Lua)
      .Field("abManifest", &Manager::abManifest, Lua)
      .Static("NameToIndex", &Manager::NameToIndex)
      .Static("AssetNameToIndex", &Manager::AssetNameToIndex)
      .Static("IndexToName", &Manager::IndexToName)
      .Static("GetAssetBundle", &Manager::GetAssetBundle)
      .Static("GetAssetFileName", &Manager::GetAssetFileName)
      .Static("IsAssetExists", &Manager::IsAssetExists)
      .Static("CheckAssetExists", &Manager::CheckAssetExists)
      .Static("CheckResCanLoad", &Manager::CheckResCanLoad)
      .Static("CheckEditorLoad", &Manager::CheckEditorLoad)
      .Static("GetAllDependencies", &Manager::GetAllDependencies)
      .Static("GetDirectDependencies", &Manager::GetDirectDependencies)
      .Static("GetNotExistsList", &Manager::GetNotExistsList);
}

// `Pick` names the parameter types of the overload that is meant, since the address of an
// overloaded function is ambiguous without them. `Defaults` stands for the last parameters: after
// `Instantiate` with a name, a parent and a flag, `nullptr, false` fill in the parent and the
// flag, so that the name alone will do. In the overload with position and rotation, only the
// parent can be left out.
void DescribeLoads(ClassBuilder<Manager>& manager) {
  // The two lambdas for `LoadAsset` change the order of the parameters: the manager takes
  // `abIndex` first, while the registered form has it last, after the name and the type. It is a
  // reference, so the caller's variable receives what the manager writes there.
  // `LoadAssetByHandle` is registered under the same name and is told apart by its parameters.
  manager.Static("Load", &Manager::Load)
      .Static("LoadInfo", &Manager::LoadInfo)
      .Static("LoadAsset",
              [](Text resName, int& abIndex) { return Manager::LoadAsset(abIndex, resName); })
      .Static("LoadAsset", [](Text resName, const Type* t,
                              int& abIndex) { return Manager::LoadAsset(abIndex, resName, t); })
      .Static("LoadAsset", &Manager::LoadAssetByHandle)
      .Defaults(nullptr)
      .Static("LoadAllAssets", &Manager::LoadAllAssets)
      .Defaults(nullptr)
      .Static("Instantiate", Pick<Text, Transform*, bool>(&Manager::Instantiate))
      .Defaults(nullptr, false)
      .Static("Instantiate", Pick<Text, Vector3, Quaternion, Transform*>(&Manager::Instantiate))
      .Defaults(nullptr)
      .Static("CreateFromFile", &Manager::CreateFromFile)
      .Static("Unload", Pick<int>(&Manager::Unload))
      .Static("Unload", Pick<int, float>(&Manager::Unload))
      .Static("Unload", Pick<Text>(&Manager::Unload))
      .Static("UnloadByAsset", &Manager::UnloadByAsset)
      .Static("UnloadUnusedBundles", &Manager::UnloadUnusedBundles)
      .Static("Reset", &Manager::Reset)
      .Static("ExportLoadedAssetBundles", &Manager::ExportLoadedAssetBundles);
}

// Loads that report back are registered twice under one name, once with a `LuaFunction` and once
// with a native callback, so the kind of callback passed selects the overload.
void DescribeAsyncLoads(ClassBuilder<Manager>& manager) {
  // `LoadAssetAsync` has four forms: by name, by index and name, by name with a Lua function, and
  // by name with a native callback. Each has its own `Defaults(nullptr)`, so the type can be left
  // out of any of them. `IsInitDone` and `InitProgress` are static, while the forms with an
  // underscore are methods and need the manager object.
  manager.Static("LoadAsync", Pick<Text, LuaFunction>(&Manager::LoadAsync))
      .Static("LoadAsync", Pick<Text, AsyncCreateFinishCall>(&Manager::LoadAsync))
      .Static("LoadAssetAsync", Pick<Text, const Type*>(&Manager::LoadAssetAsync))
      .Defaults(nullptr)
      .Static("LoadAssetAsync", Pick<int, Text, const Type*>(&Manager::LoadAssetAsync))
      .Defaults(nullptr)
      .Static("LoadAssetAsync", Pick<Text, LuaFunction, const Type*>(&Manager::LoadAssetAsync))
      .Defaults(nullptr)
      .Static("LoadAssetAsync",
              Pick<Text, AsyncLoadAssetFinishCall, const Type*>(&Manager::LoadAssetAsync))
      .Defaults(nullptr)
      .Static("LoadAllAssetsAsync", &Manager::LoadAllAssetsAsync)
      .Defaults(nullptr)
      .Static("InstantiateAsync", &Manager::InstantiateAsync)
      .Static("AsyncProgress_Cur", &Manager::AsyncProgress_Cur)
      .Static("AsyncProgress_Total", &Manager::AsyncProgress_Total)
      .Static("AsyncProgress", &Manager::AsyncProgress)
      .Defaults(true)
      .Field("isInited", &Manager::isInited, Lua)
      .Static("InitAsync", &Manager::InitAsync)
      .Static("IsInitDone", &Manager::IsInitDone)
      .Static("InitProgress", &Manager::InitProgress)
      .Method("_IsInitDone", &Manager::_IsInitDone)
      .Method("_InitProgress", &Manager::_InitProgress)
      .Static("BackgroundPreloadAB", &Manager::BackgroundPreloadAB)
      .Static("GetBackgroundPreloadProgress", &Manager::GetBackgroundPreloadProgress);
}

// Exposes the state of a table entry together with the methods that keep it in order. A change to
// `refCount` alone doesn't reach the dependencies; that takes `AddReference` and `Release`, which
// pass the first reference and the last release on.
void DescribeInfo(TypeRegistry& types) {
  // An entry made through `New` joins the set that `ReleaseAll` walks, because the constructor
  // puts it there. Of the `Release` overloads, those without a `float` use the manager's default
  // life and those with one set the life themselves. The overloads with an `Info` pointer name the
  // entry that the call came from, which is then left out of the cascade. `progress` has a getter
  // only.
  types.Class<Info, Bindable>("Gannet.XAssetBundleInfo")
      .New<>()
      .Field("fileName", &Info::fileName, Lua)
      .Field("index", &Info::index, Lua)
      .Field("refCount", &Info::refCount, Lua)
      .Field("life", &Info::life, Lua)
      .Field("ab", &Info::ab, Lua)
      .Field("depends", &Info::depends, Lua)
      .Field("asyncCreateCalls", &Info::asyncCreateCalls, Lua)
      .Field("asyncCreateCallsForLua", &Info::asyncCreateCallsForLua, Lua)
      .Field("asyncLoadTask", &Info::asyncLoadTask, Lua)
      .Property("progress", &Info::GetProgress)
      .Method("AddReference", Pick<>(&Info::AddReference))
      .Method("AddReference", Pick<const Info*>(&Info::AddReference))
      .Method("Release", Pick<bool>(&Info::Release))
      .Method("Release", Pick<float>(&Info::Release))
      .Method("Release", Pick<const Info*>(&Info::Release))
      .Method("Release", Pick<const Info*, float>(&Info::Release))
      .Method("IsValid", &Info::IsValid)
      .Method("CanLoad", &Info::CanLoad)
      .Method("CanLoadProgress_Cur", &Info::CanLoadProgress_Cur)
      .Method("CanLoadProgress_Total", &Info::CanLoadProgress_Total)
      .Method("CanLoadProgress", &Info::CanLoadProgress)
      .Method("CreateFromFile", &Info::CreateFromFile)
      .Method("CreateFromFileAsync", &Info::CreateFromFileAsync)
      .Method("Run", &Info::Run)
      .Method("Do", &Info::Do)
      .Method("IsDone", &Info::IsDone)
      .Method("OnFileDownloadOK", &Info::OnFileDownloadOK)
      .Method("OnAssetBundleCreateRequestCompleted", &Info::OnAssetBundleCreateRequestCompleted)
      .Method("Clear", &Info::Clear)
      .Method("Unload", &Info::Unload)
      .Method("LoadAsset",
              [](Info& self, Text resName, const Type* t) { return self.LoadAsset(resName, t); })
      .Defaults(nullptr)
      .Method("LoadAssetAsync", [](Info& self, Text resName,
                                   const Type* t) { return self.LoadAssetAsync(resName, t); })
      .Defaults(nullptr)
      .Method("LoadAllAssets", &Info::LoadAllAssets)
      .Defaults(nullptr)
      .Method("LoadAllAssetsAsync", &Info::LoadAllAssetsAsync)
      .Defaults(nullptr);
}

// Only the resource manifest gets a `New` here; the load record, the request and the releaser are
// registered without one.
void DescribeHelpers(TypeRegistry& types) {
  types.Class<XAssetBundleLoadAssetInfo, Bindable>("Gannet.XAssetBundleLoadAssetInfo").Hidden();
  // The getter hands out the shared pointer itself. The setter receives a plain reference, so
  // `Share` has to turn it back into a shared pointer before it can be stored.
  types.Class<XAssetRequest, Bindable>("Gannet.XAssetRequest")
      .StaticProperty(
          "Invalid", [] { return XAssetRequest::Invalid; },
          [](XAssetRequest& request) { XAssetRequest::Invalid = Share(&request); })
      .Property("progres", &XAssetRequest::GetProgres)
      .Method("Clear", &XAssetRequest::Clear)
      .Method("IsValid", &XAssetRequest::IsValid);
  types.Class<XAssetBundleManifest, Bindable>("Gannet.XAssetBundleManifest")
      .New<>()
      .Static("CreateFormString", &XAssetBundleManifest::CreateFormString)
      .Method("GetAssetInfo", &XAssetBundleManifest::GetAssetInfo)
      .Method("IsAssetExists", &XAssetBundleManifest::IsAssetExists)
      .Method("Upgrade", &XAssetBundleManifest::Upgrade)
      .Method("SaveToFile", &XAssetBundleManifest::SaveToFile);
  // Registered ahead of `XAssetReleaser`, which names it as a base.
  types.Class<IAssetReleaser>("Gannet.IAssetReleaser");
  // `AutoRelease` takes the bundle either by index or by name, and the first parameter decides
  // which.
  types.Class<XAssetReleaser, Component, IAssetReleaser>("Gannet.XAssetReleaser")
      .Field("abIndex", &XAssetReleaser::abIndex, Lua)
      .Method("Set", &XAssetReleaser::Set)
      .Method("Clear", &XAssetReleaser::Clear)
      .Static("AutoRelease", Pick<int, GameObject*>(&XAssetReleaser::AutoRelease))
      .Static("AutoRelease", Pick<Text, GameObject*>(&XAssetReleaser::AutoRelease))
      .Static("AutoReleaseByAsset", &XAssetReleaser::AutoReleaseByAsset);
}

}  // namespace

void RegisterBundleTypes(TypeRegistry& types) {
  // One builder goes by reference through the three functions below, so that all their members end
  // up in the same class.
  ClassBuilder<Manager> manager = DescribeSingleton<Manager>(types, "Gannet.XAssetBundleManager");
  DescribeLookups(manager);
  DescribeLoads(manager);
  DescribeAsyncLoads(manager);
  DescribeInfo(types);
  DescribeHelpers(types);
}

}  // namespace gannet
