#pragma once

#include "platform/script/LuaHandles.h"

namespace gannet {

class XAssetBundleInfo;

// The asset may be null. The receiver gives the handle back in either case.
using AsyncLoadAssetFinishCall = Callback<void(Ref<Object> asset, int abIndex)>;

// One asset load that waits in the queue of a bundle's entry.
class XAssetBundleLoadAssetInfo : public Bindable {
public:
  XAssetBundleLoadAssetInfo(const std::shared_ptr<XAssetBundleInfo>& abInfo,
                            std::string_view resName, AsyncLoadAssetFinishCall asyncCall,
                            LuaFunction asyncCall_lua, const Type* loadType);

  // Loads the asset and calls the Lua function, or else the native callback.
  void Run();
  void Clear();

private:
  std::weak_ptr<XAssetBundleInfo> abInfo;
  std::string resName;
  const Type* loadType;
  AsyncLoadAssetFinishCall asyncCall;
  LuaFunction asyncCallForLua;
};

// Lets its holder cancel a pending asset load. The holder drops it in the callback: from then on
// the bundle reference belongs to the receiver, and `Clear` would release it a second time.
class XAssetRequest : public Bindable {
public:
  // Stands for every resource name that the manifest lacks. Never null.
  static std::shared_ptr<XAssetRequest> Invalid;

  XAssetRequest() = default;
  XAssetRequest(std::shared_ptr<XAssetBundleInfo> bundleInfo,
                std::shared_ptr<XAssetBundleLoadAssetInfo> loadInfo)
      : bundleInfo(std::move(bundleInfo)), loadInfo(std::move(loadInfo)) {}

  // No callback comes, and the bundle reference is given back.
  void Clear();

  bool IsValid() const { return bundleInfo != nullptr; }
  float GetProgres() const;

private:
  std::shared_ptr<XAssetBundleInfo> bundleInfo;
  std::shared_ptr<XAssetBundleLoadAssetInfo> loadInfo;
};

}  // namespace gannet
