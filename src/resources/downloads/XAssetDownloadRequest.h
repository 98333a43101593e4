#pragma once

#include <optional>
#include "platform/scene/Task.h"

namespace gannet {

class AssetBundle;
class XAssetDownloadManager;
class XDownload;

// One file of the background queue, which shares it with Lua until it has finished.
class XAssetDownloadRequest : public Bindable {
public:
  enum class RequestResult { Default, Success, Error, Downloading };

  explicit XAssetDownloadRequest(const std::shared_ptr<XAssetDownloadManager>& owner)
      : manager(owner) {}

  void Start() { start = true; }

  // Starts the download, unless there is one.
  void _SendWebRequest();

  // Waits for the request's turn, then for its result.
  Task SendWebRequest();

  bool IsDone() const { return result != RequestResult::Downloading; }
  float GetProgress() const;
  void onDownloadComplete(int code, std::string_view err, std::string_view savedFile);

  // Ends a started request as a failure. Its download stops unless somebody else waits for it.
  void Clear();

  // Opens the bundle file. The caller owns the bundle.
  Ref<AssetBundle> GetContent() const;

  std::string fileName;
  std::optional<std::string> error;
  RequestResult result = RequestResult::Default;
  std::optional<std::string> saveFileName;
  std::shared_ptr<XDownload> download;
  std::weak_ptr<XAssetDownloadManager> manager;
  bool start = false;
  bool isFront = false;

private:
  void Finish(RequestResult outcome);

  bool mFinished = false;
};

}  // namespace gannet
