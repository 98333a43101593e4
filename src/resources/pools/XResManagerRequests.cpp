// The pools' asynchronous requests.
#include "platform/base/Console.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/pools/XResManager.h"

namespace gannet {
namespace {

XResManager::Request MakeRequest(std::string_view key, int initCount) {
  auto request = std::make_shared<XResRequest>();
  request->key = key;
  request->initCount = initCount;
  return request;
}

void MarkMissing(XResRequest& request) {
  request.isNotExists = true;
  // For an unknown key fileName stays empty, which Park relies on to tell it from a key whose
  // files can still arrive.
  if (XAssetBundleManager::IsAssetExists(request.key)) {
    request.fileName = XAssetBundleManager::GetAssetFileName(request.key).value_or("");
  }
}

}  // namespace

auto XResManager::_GetAsync(std::string_view key, LuaFunction luaCall,
                            AsyncGetFinishCall nativeCall, int initCount) -> Request {
  if (key.empty()) {
    return nullptr;
  }
  const Request request = MakeRequest(key, initCount);
  request->luaCall = std::move(luaCall);
  request->nativeCall = std::move(nativeCall);
  Begin(request);
  return request;
}

void XResManager::_AddAsync(std::string_view key, LuaFunction luaCall,
                            AsyncAddFinishCall nativeCall, int initCount) {
  const Request request = MakeRequest(key, initCount);
  request->luaAddCall = std::move(luaCall);
  request->nativeAddCall = std::move(nativeCall);
  // A pool already has its template, so the file check is needed only without one.
  if (FindPool(key) || _GetResCanLoad(key)) {
    Begin(request);
  } else {
    Park(request);
  }
}

void XResManager::_LoadAssetAsync(std::string_view key, const Type* type, LuaFunction luaCall,
                                  AsyncLoadAssetFinishCall nativeCall) {
  const Request request = MakeRequest(key, 0);
  request->isLoad = true;
  request->loadType = type;
  request->luaLoadCall = std::move(luaCall);
  request->nativeLoadCall = std::move(nativeCall);
  // Missing files do not keep the request off the list. It is queued with the mark set, so that
  // its turn still comes in Answer.
  if (!_GetResCanLoad(key)) {
    MarkMissing(*request);
  }
  mAsyncLoadList.push_back(request);
}

void XResManager::Begin(const Request& request) {
  if (const Pool pool = FindPool(request->key)) {
    // Restarts the life of the pool, so that it does not run out before the request is answered.
    pool->RefreshLife();
    mAsyncList.push_back(request);
    return;
  }
  // The capture shares ownership, so the request lives until the load has finished even if the
  // caller drops it.
  const auto finish = [request](Ref<Object> obj, int abIndex) {
    request->AsyncAssetLoadFinish(std::move(obj), abIndex);
  };
  request->request =
      XAssetBundleManager::LoadAssetAsync(request->key, finish, &TypeOf<GameObject>());
  // The loader returns this marker when it cannot start. The request then goes to the answer list
  // marked as missing, since finish is not relied on to report it.
  if (request->request == XAssetRequest::Invalid) {
    request->request.reset();
    MarkMissing(*request);
    mAsyncList.push_back(request);
  }
}

// Those that are added meanwhile wait for the next frame.
void XResManager::Answer(std::vector<Request>& requests) {
  for (const Request& request : std::exchange(requests, {})) {
    request->Call();
  }
}

void XResManager::Park(const Request& request) {
  MarkMissing(*request);
  const std::vector<std::string> missing = XAssetBundleManager::GetNotExistsList(request->fileName);
  if (missing.empty()) {
    // No download can bring a name that the manifest lacks.
    return;
  }
  mAsyncWaitingList.push_back(request);
  // One entry serves all requests for the same bundle file. Two requests for it give two places in
  // the waiting list but one set of missing files, while Lua is told of the missing files both
  // times.
  if (std::ranges::count(mAwaitedBundles, request->fileName, &assetDependInfo::fileName) == 0) {
    mAwaitedBundles.push_back({request->fileName, {missing.begin(), missing.end()}});
  }
  downFileLuaCall.Call(missing, missing.size());
}

bool XResManager::UpdateInpackageFileState(Args p) {
  if (p.empty() || !p.front().IsText()) {
    return false;
  }
  // The finished names are collected and their entries removed before OnFileReady runs, because it
  // starts loads and calls Lua, which may park new requests and so grow mAwaitedBundles. A bundle
  // that misses a and b keeps b after the event for a, and becomes ready with the event for b.
  std::vector<std::string> ready;
  for (assetDependInfo& awaited : mAwaitedBundles) {
    awaited.notExistAssetsLs.erase(p.front().AsText());
    if (awaited.notExistAssetsLs.empty()) {
      ready.push_back(awaited.fileName);
    }
  }
  std::erase_if(mAwaitedBundles, [](const auto& one) { return one.notExistAssetsLs.empty(); });
  for (const std::string& fileName : ready) {
    OnFileReady(fileName);
  }
  return false;
}

void XResManager::OnFileReady(const std::string& fileName) {
  // The list is swapped out first, so requests for other files, and those parked meanwhile, can be
  // appended to the new one during the walk.
  for (const Request& request : std::exchange(mAsyncWaitingList, {})) {
    if (request->fileName == fileName) {
      // Park had set the mark; left in place, it would make the request look missing after its
      // files have arrived.
      request->isNotExists = false;
      Begin(request);
    } else {
      mAsyncWaitingList.push_back(request);
    }
  }
  // Lua hears of the file after the waiting requests have begun. An error in its callback is
  // logged here, so that the other finished files still get their turn.
  LogExceptions([&] { fileReadyCall.Call(fileName); });
}

}  // namespace gannet
