#pragma once

#include "core/objects/XObject.h"
#include "platform/base/StringMap.h"
#include "resources/downloads/XAssetDownloadRequest.h"

namespace gannet {

// Downloads the files that the package lacks, a few at a time, and keeps the figures for a progress
// screen. Urgent requests jump the queue. A failed file counts as done and is not tried again.
class XAssetDownloadManager : public XSingletion<XAssetDownloadManager> {
public:
  static constexpr const char* CLASS_NAME = "XAssetDownloadManager";
  using Request = std::shared_ptr<XAssetDownloadRequest>;

  // Starts a batch: the files of the built-in resource "downloadFileList", or the given ones.
  void StartDownloadAssets();
  void StartDownloadAssets(const std::vector<std::string>& downloadAssets);

  // A batch for the caller to run. Files that are present count as done; bytes are not counted.
  Task SetDownloadAssets(std::vector<std::string> downloadAssets);

  // Gives pending requests their turn, every frame, until none is left.
  Task BackgroundDownload();

  // Makes the file urgent. The caller runs the request's `SendWebRequest` to have it fetched.
  Request DownloadAsset(std::string_view filename);

  bool AssetIsDownloading(std::string_view filename) const {
    return m_AssetsDownloadMap.contains(filename);
  }
  void RemoveRequest(XAssetDownloadRequest& request);

  bool IsDone() const { return preloadList.empty() && loadingList.empty(); }
  float Progress() const;
  int GetTotalCount() const { return totalCount; }
  int GetCompleteCount() const;
  int64_t GetTotalFileSize() const { return totalFileSize; }
  int64_t GetCompleteSize() const { return complateFileSize; }

  bool enabled = false;

  // Background requests start while fewer than the first are loading, urgent ones while fewer than
  // the second.
  int preloadFileCount = 2;
  int maxFileDownloadCount = 5;

  int totalCount = 0;
  std::vector<Request> preloadList;
  std::vector<Request> loadingList;
  StringMap<Request> m_AssetsDownloadMap;
  StringMap<int64_t> m_AssetsSizeMap;
  int64_t totalFileSize = 0;
  int64_t complateFileSize = 0;

private:
  Request AddRequest(std::string_view fileName);
  std::vector<std::string> QueueMissing(const std::vector<std::string>& names);
  Request TakeNext(bool urgent, int loadingLimit);
  void GiveTurns();
  void EnsureScheduler();
  int64_t SizeOf(std::string_view fileName) const;

  Task mScheduler;
  StringSet mBatch;  // the files of the current batch that were missing
};

}  // namespace gannet
