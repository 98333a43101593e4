#pragma once

#include "resources/bundles/XAssetRequest.h"
#include "resources/pools/XResObject.h"

namespace gannet {

// One asynchronous request to the pools: to take an instance, to make a pool or to load an asset.
// Whatever is to answer it keeps it alive; its caller needs it only to cancel.
class XResRequest : public Bindable {
public:
  using AsyncGetFinishCall = Callback<void(Ref<XResObject> node, std::string_view resKey)>;
  using AsyncAddFinishCall = Action;

  // Cancels it: no answer comes.
  void Clear();

  float Progress() const { return request ? request->GetProgres() : 1; }
  bool IsDone() const { return isLoaded; }

  // Answers it, and then clears it. A failure is logged.
  void Call();

  // The template has come, with a bundle reference that this takes over.
  void AsyncAssetLoadFinish(Ref<Object> obj, int abIndex);

  std::string key;
  int initCount = 0;
  LuaFunction luaCall;
  LuaFunction luaAddCall;
  LuaFunction luaLoadCall;
  AsyncGetFinishCall nativeCall;
  AsyncAddFinishCall nativeAddCall;
  AsyncLoadAssetFinishCall nativeLoadCall;
  bool isLoad = false;
  const Type* loadType = &TypeOf<Object>();

  // The resource or its files were found missing, and its bundle file if it has one.
  bool isNotExists = false;
  std::string fileName;

  std::shared_ptr<XAssetRequest> request;

private:
  void AnswerLoad(const std::string& resKey);
  void AnswerGetOrAdd(const std::string& resKey);

  bool isLoaded = false;
};

}  // namespace gannet
