/*
 * Takes one file from its place in the queue to a result. `SendWebRequest` waits until `Start` has
 * set the flag, hands the file to XFileManager and then waits for the end. A reported result, a
 * throw while starting, or `Clear` leads to `Finish`, which sets the result and takes the request
 * off its manager.
 */
#include "resources/downloads/XAssetDownloadRequest.h"

#include "platform/assets/AssetBundle.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/downloads/XAssetDownloadManager.h"
#include "resources/downloads/XDownload.h"
#include "resources/downloads/XFileManager.h"

namespace gannet {

void XAssetDownloadRequest::_SendWebRequest() {
  if (download) {
    return;
  }
  try {
    download = XFileManager::DownloadFile(
        fileName, MethodCallback(this, &XAssetDownloadRequest::onDownloadComplete));
  } catch (...) {
    // The request must leave the manager's lists even when the start throws, so it finishes before
    // the exception goes on.
    Finish(RequestResult::Error);
    throw;
  }
}

Task XAssetDownloadRequest::SendWebRequest() {
  if (mFinished) {
    co_return;
  }
  // Set before the wait for a turn, because `IsDone` is true for any other result, the initial
  // `Default` included.
  result = RequestResult::Downloading;
  while (!start && !mFinished) {
    co_await NextFrame();
  }
  if (!mFinished) {
    _SendWebRequest();
  }
  while (!IsDone()) {
    co_await NextFrame();
  }
  co_await NextFrame();
}

float XAssetDownloadRequest::GetProgress() const {
  return download ? download->GetProgress() : 0;
}

void XAssetDownloadRequest::onDownloadComplete(int code, std::string_view /*err*/,
                                               std::string_view savedFile) {
  // XFileManager passes the path after a failed transfer too, so the code decides whether it is
  // kept.
  if (code == DOWNLOAD_OK) {
    saveFileName = savedFile;
  }
  Finish(code == DOWNLOAD_OK ? RequestResult::Success : RequestResult::Error);
}

void XAssetDownloadRequest::Clear() {
  if (const std::shared_ptr<XDownload> own = download) {
    XFileManager::CancelDownload(*own,
                                 MethodCallback(this, &XAssetDownloadRequest::onDownloadComplete));
  }
  // The callback has been withdrawn by now, so the request has to end itself. One that was neither
  // started nor sent is left as it is.
  if (!mFinished && (start || download)) {
    Finish(RequestResult::Error);
  }
}

Ref<AssetBundle> XAssetDownloadRequest::GetContent() const {
  return XAssetBundleManager::CreateFromFile(fileName);
}

void XAssetDownloadRequest::Finish(RequestResult outcome) {
  result = outcome;
  mFinished = true;
  if (const auto owner = manager.lock()) {
    owner->RemoveRequest(*this);
  }
}

}  // namespace gannet
