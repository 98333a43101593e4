/*
 * Queues downloads of files that the game lacks and starts them a few at a time. Names become
 * requests in preloadList; a coroutine moves them to loadingList once a frame, as far as the
 * limits allow, and RemoveRequest takes them out again. The map finds the request for a name, so
 * that two callers share one download. mBatch holds the names that count towards progress, which
 * keeps single urgent downloads out of it.
 */
#include "resources/downloads/XAssetDownloadManager.h"

#include "core/startup/XApp.h"
#include "platform/base/Console.h"
#include "platform/base/Scalar.h"
#include "platform/io/Json.h"
#include "resources/downloads/ResourceText.h"
#include "resources/downloads/XFileManager.h"
#include "resources/files/XPath.h"

namespace gannet {

void XAssetDownloadManager::StartDownloadAssets() {
  const std::optional<std::string> text = ReadResourceText("downloadFileList");
  if (!text) {
    return;
  }
  std::vector<std::string> names;
  const Value list = ParseJson(*text);
  for (const Value& file : list.AsList()) {
    names.push_back(file["path"].AsText());
    // The sizes must be in the map before the call below, which adds them up. A size already known
    // for a name is kept.
    m_AssetsSizeMap.try_emplace(names.back(), file["size"].AsInteger());
  }
  StartDownloadAssets(names);
}

void XAssetDownloadManager::StartDownloadAssets(const std::vector<std::string>& downloadAssets) {
  totalFileSize = 0;
  complateFileSize = 0;
  totalCount = 0;
  mBatch.clear();
  // Names already on their way are counted too, though they get no second request. Of three names
  // with one present, totalCount becomes 2.
  for (const std::string& name : QueueMissing(downloadAssets)) {
    ++totalCount;
    totalFileSize = WrapAdd(totalFileSize, SizeOf(name));
    mBatch.insert(name);
  }
  EnsureScheduler();
}

Task XAssetDownloadManager::SetDownloadAssets(std::vector<std::string> downloadAssets) {
  // Counts present files as well, unlike StartDownloadAssets: with 10 names of which 4 are
  // lacking, progress starts at 6 of 10.
  totalCount = static_cast<int>(downloadAssets.size());
  const std::vector<std::string> missing = QueueMissing(downloadAssets);
  mBatch = {missing.begin(), missing.end()};
  const Task scheduler = BackgroundDownload();
  co_await scheduler;
}

Task XAssetDownloadManager::BackgroundDownload() {
  // Ends when nothing is pending, even if downloads still run. While enabled is false it keeps
  // waiting frame by frame and starts nothing.
  while (!preloadList.empty()) {
    if (enabled) {
      GiveTurns();
    }
    co_await NextFrame();
  }
}

XAssetDownloadManager::Request XAssetDownloadManager::DownloadAsset(std::string_view filename) {
  const Request* known = Find(m_AssetsDownloadMap, filename);
  const Request request = known && *known ? *known : AddRequest(filename);
  request->isFront = true;
  // A request that is already loading stays where it is. Otherwise it moves to the very front, so
  // the latest urgent request is served first.
  if (std::ranges::find(loadingList, request) == loadingList.end()) {
    std::erase(preloadList, request);
    preloadList.insert(preloadList.begin(), request);
    EnsureScheduler();
  }
  return request;
}

void XAssetDownloadManager::RemoveRequest(XAssetDownloadRequest& request) {
  // Keeps the request alive while the containers below drop their pointers to it.
  const Request held = Share(&request);
  // The map may by now hold a newer request for the same name, which must stay. A repeated call
  // finds no entry and so does not add the size twice.
  if (const auto found = m_AssetsDownloadMap.find(request.fileName);
      found != m_AssetsDownloadMap.end() && found->second == held) {
    m_AssetsDownloadMap.erase(found);
    complateFileSize = WrapAdd(complateFileSize, SizeOf(request.fileName));
  }
  std::erase(loadingList, held);
  std::erase(preloadList, held);
}

float XAssetDownloadManager::Progress() const {
  return totalCount == 0
             ? 1
             : Clamp01(static_cast<float>(GetCompleteCount()) / static_cast<float>(totalCount));
}

// Urgent requests for files outside the batch are in the lists without being in the count.
int XAssetDownloadManager::GetCompleteCount() const {
  int left = 0;
  for (const std::vector<Request>* list : {&preloadList, &loadingList}) {
    left += static_cast<int>(std::ranges::count_if(*list, [this](const Request& request) {
      return request && mBatch.contains(request->fileName);
    }));
  }
  // With a total of 10 and 3 requests of the batch still in the lists, 7 are complete.
  return WrapSubtract(totalCount, left);
}

XAssetDownloadManager::Request XAssetDownloadManager::AddRequest(std::string_view fileName) {
  const auto request = std::make_shared<XAssetDownloadRequest>(Share(this));
  request->fileName = fileName;
  return m_AssetsDownloadMap[request->fileName] = request;
}

// Gives the names that the game lacks, once each. One that is already on its way keeps its request.
std::vector<std::string> XAssetDownloadManager::QueueMissing(
    const std::vector<std::string>& names) {
  XPath::Init();
  std::vector<std::string> missing;
  StringSet seen;
  for (const std::string& name : names) {
    if (XFileManager::FileExists(name) || !seen.insert(name).second) {
      continue;
    }
    missing.push_back(name);
    // A name already downloading is still returned, so that it joins the caller's batch.
    if (!AssetIsDownloading(name)) {
      preloadList.push_back(AddRequest(name));
    }
  }
  return missing;
}

// Moves the first pending request to the loading list, if it is of that kind and there is room.
XAssetDownloadManager::Request XAssetDownloadManager::TakeNext(bool urgent, int loadingLimit) {
  // Lua can put nil into the list.
  while (!preloadList.empty() && !preloadList.front()) {
    preloadList.erase(preloadList.begin());
  }
  // Only the front is examined, so an urgent request there holds back the ordinary ones behind it.
  // Both kinds share loadingList: with limits 2 and 5 and two downloads running, an ordinary
  // request waits while an urgent one may start.
  if (preloadList.empty() || preloadList.front()->isFront != urgent ||
      std::ssize(loadingList) >= loadingLimit) {
    return nullptr;
  }
  // Copied before the erase, which destroys the list's own pointer.
  const Request request = preloadList.front();
  preloadList.erase(preloadList.begin());
  loadingList.push_back(request);
  request->Start();
  return request;
}

void XAssetDownloadManager::GiveTurns() {
  while (const Request request = TakeNext(false, preloadFileCount)) {
    // An exception from one request is logged here, so it cannot end the scheduler's coroutine and
    // strand the rest.
    LogExceptions([&] { request->_SendWebRequest(); });
  }
  // An urgent request starts its download from its own task.
  while (TakeNext(true, maxFileDownloadCount)) {
    continue;
  }
}

void XAssetDownloadManager::EnsureScheduler() {
  // The scheduler ends whenever the pending list runs empty, so code that adds requests calls this
  // to start it again, without doubling one that still runs.
  if (mScheduler.IsDone()) {
    mScheduler = XApp::StartCoroutine(BackgroundDownload());
  }
}

int64_t XAssetDownloadManager::SizeOf(std::string_view fileName) const {
  const int64_t* size = Find(m_AssetsSizeMap, fileName);
  // A name without a listed size adds 0 to the byte totals.
  return size != nullptr ? *size : 0;
}

}  // namespace gannet
