/*
 * Implements two requests that a caller can poll or ask for their result. AssetBundleRequest puts
 * off a load function; AssetBundleCreateRequest transfers a bundle's bytes and opens them. Each
 * does its work once, by taking the pending load or transfer out of its member first.
 */
#include "platform/assets/AssetBundleRequests.h"

#include "platform/base/Files.h"
#include "platform/io/WebRequest.h"
#include "platform/scene/Frame.h"

namespace gannet {

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::Start(Load load) {
  auto request = std::make_shared<AssetBundleRequest>();
  request->mLoad = std::move(load);
  // The frame loop will run the load, unless a getter needs the result sooner; the posted call
  // then finds nothing left to do.
  Frame::Post(MethodCallback(request.get(), &AssetBundleRequest::Finish));
  return request;
}

Ref<Object> AssetBundleRequest::GetAsset() {
  Finish();
  return mAssets.empty() ? nullptr : mAssets.front();
}

std::vector<Ref<Object>> AssetBundleRequest::GetAllAssets() {
  Finish();
  return mAssets;
}

void AssetBundleRequest::Finish() {
  // mLoad is cleared before the call, so a load that asks this same request for its assets gets
  // none instead of starting over.
  if (const Load load = std::exchange(mLoad, nullptr)) {
    mAssets = load();
  }
}

AssetBundleCreateRequest::AssetBundleCreateRequest(std::string_view address)
    : mTransfer(std::make_unique<WebRequest>(std::string(address))) {}

// Defined here, where WebRequest is a complete type, as its unique_ptr needs to delete it.
AssetBundleCreateRequest::~AssetBundleCreateRequest() = default;

void AssetBundleCreateRequest::Send() {
  if (mTransfer) {
    mTransfer->Send();
  }
}

bool AssetBundleCreateRequest::IsDone() const {
  // No transfer means that Open has already used it up.
  return !mTransfer || mTransfer->IsDone();
}

Ref<AssetBundle> AssetBundleCreateRequest::GetAssetBundle() {
  Open();
  return mBundle;
}

const std::string& AssetBundleCreateRequest::GetError() {
  Open();
  return mError;
}

void AssetBundleCreateRequest::Open() {
  // Until the transfer is done the getters do not wait: the bundle is null and the error empty.
  if (!mTransfer || !mTransfer->IsDone()) {
    return;
  }
  // Moving it out marks the request as opened, whatever the outcome, and frees the transfer on
  // return.
  const std::unique_ptr<WebRequest> transfer = std::move(mTransfer);
  mError = transfer->Error();
  try {
    if (mError.empty()) {
      mBundle = AssetBundle::LoadFromMemory(files::Name(transfer->Url()), transfer->Data());
    }
  } catch (const Exception& error) {
    mError = error.what();
  }
}

}  // namespace gannet
