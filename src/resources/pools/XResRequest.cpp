/*
 * Takes one asynchronous pool request from the arrival of its asset to its answer.
 * `AsyncAssetLoadFinish` hands the template to the manager and then runs `Call`, which answers
 * through the Lua or native callbacks and clears the request. `isLoad` decides whether an asset is
 * handed out or the get and add callbacks are served.
 */
#include "resources/pools/XResRequest.h"

#include "platform/base/Console.h"
#include "resources/pools/XResManager.h"

namespace gannet {

void XResRequest::Clear() {
  luaCall = luaAddCall = luaLoadCall = nullptr;
  nativeCall = nullptr;
  nativeAddCall = nullptr;
  nativeLoadCall = nullptr;
  loadType = nullptr;
  isLoad = false;
  isLoaded = true;
  // The member is emptied before the call, so a nested `Clear` finds no pending load.
  if (const std::shared_ptr<XAssetRequest> pending = std::exchange(request, nullptr)) {
    pending->Clear();
  }
}

void XResRequest::Call() {
  const std::string resKey = key;
  try {
    if (isLoad) {
      AnswerLoad(resKey);
    } else {
      AnswerGetOrAdd(resKey);
    }
  } catch (const std::exception& error) {
    Console::LogError(fmt::format("fileName:{}key:{}", fileName, resKey));
    Console::LogException(error);
  }
  Clear();
}

void XResRequest::AnswerLoad(const std::string& resKey) {
  int abIndex = -1;
  // The local copy keeps the function alive if the answer itself calls `Clear`.
  if (const LuaFunction call = luaLoadCall) {
    const Ref<Object> asset = XResManager::LoadAsset(abIndex, resKey, loadType);
    call.Call(asset, abIndex);
  }
  if (const AsyncLoadAssetFinishCall call = nativeLoadCall) {
    const Ref<Object> asset = XResManager::LoadAsset(abIndex, resKey, loadType);
    call(asset, abIndex);
  }
}

void XResRequest::AnswerGetOrAdd(const std::string& resKey) {
  if (const LuaFunction call = luaCall) {
    const Ref<XResObject> node = XResManager::Get(resKey);
    if (isNotExists) {
      call.Call(node, resKey, true, fileName);
    } else {
      call.Call(node, resKey);
    }
  } else {
    luaAddCall.Call();
  }
  if (const AsyncGetFinishCall call = nativeCall) {
    call(XResManager::Get(resKey), resKey);
  } else {
    nativeAddCall();
  }
}

void XResRequest::AsyncAssetLoadFinish(Ref<Object> obj, int abIndex) {
  // Dropped first: the reference is no longer the pending load's to give back.
  request.reset();
  // A cancelled request still hands over the template, so its bundle reference is not lost, but
  // with 0 in place of `initCount` and without an answer.
  XResManager::Instance().AdoptTemplate(std::string(key), obj.As<GameObject>(), abIndex,
                                        isLoaded ? 0 : initCount);
  if (!isLoaded) {
    Call();
  }
}

}  // namespace gannet
