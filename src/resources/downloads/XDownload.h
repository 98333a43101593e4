#pragma once

#include "core/objects/XObject.h"
#include "resources/downloads/FileTransfer.h"

namespace gannet {

// What the downloaders share: one transfer at a time, whose progress and result the registry's
// pass hands to the callbacks. Register the object before starting it.
class XDownloadBase : public XObject {
public:
  using DownloadProcessCall = Callback<void(int totle, int cur)>;
  using CompletedCall = Callback<void(int code, std::string_view err)>;

  void OnUpdate(float dtTime, float unscaleDtTime) override;
  bool OnRegister(std::string_view name) override;
  void OnUnregister() override;

  // Stops the transfer, which may still report a failure. The temporary file stays.
  void Clear();

  // False while another transfer runs. The temporary file is `savePath` + ".dfile".
  bool DownloadFile(std::string_view url, std::string_view savePath, bool isNeedContinueLoad);

  // Here `savePath` is the temporary file, and stays the file's name when `finalPath` is empty.
  virtual bool DownloadFile(std::string_view url, std::string_view savePath,
                            std::string_view finalPath, std::string_view md5Check,
                            bool isNeedContinueLoad);

  bool IsDownloading() const { return mTransfer && mTransfer->IsRunning(); }
  float GetProgress() const;

  // Holds the transfer and the reporting.
  std::atomic<bool> pause = false;
  DownloadProcessCall mDownloadDelegate;
  CompletedCall mCompleteDelegate;

protected:
  static constexpr const char* TEMPORARY_SUFFIX = ".dfile";

  explicit XDownloadBase(FileTransfer::Manner manner) : mManner(manner) {}

  // In every frame that is not paused, with the bytes that came since the last.
  virtual void OnReceived(int64_t /*bytes*/, float /*dtTime*/) {}

private:
  const FileTransfer::Manner mManner;
  std::unique_ptr<FileTransfer> mTransfer;
  int64_t mLastFileStreamPosition = 0;
};

// Downloads one file over HTTP, HTTPS or FTP, at no more than about 16 MB a second.
class XDownload : public XDownloadBase {
public:
  // The first downloader lowers the limit of connections to one server.
  static inline bool sInit = false;

  XDownload();

  using XDownloadBase::DownloadFile;
  virtual bool DownloadFile(std::string_view url, std::string_view savePath,
                            std::string_view md5Check, bool isNeedContinueLoad);

  // KiB a second, over the last frame that took any time.
  int speed = 0;

private:
  void OnReceived(int64_t bytes, float dtTime) override;
};

class XFTPDownload : public XDownload {};

// Downloads one file over HTTP or HTTPS as fast as it comes. Once the data flows, `Clear` ends the
// transfer without a result.
class XHttpClientDownload : public XDownloadBase {
public:
  XHttpClientDownload() : XDownloadBase(FileTransfer::Manner::HttpClient) {}
};

}  // namespace gannet
