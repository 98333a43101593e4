/*
 * Runs one FileTransfer at a time and turns its state into callbacks. `DownloadFile` creates the
 * transfer, and `OnUpdate` then polls it each frame: first progress, then the bytes gained, then
 * the result. XDownload adds the checksum overload, the connection limit and the speed figure.
 * Stopping and unregistering differ: a stopped transfer can still report, an unregistered one has
 * its result and callbacks dropped.
 */
#include "resources/downloads/XDownload.h"

#include "platform/base/Scalar.h"
#include "platform/io/TransferSettings.h"

namespace gannet {
namespace {

constexpr int CONNECTIONS_PER_SERVER = 20;

}  // namespace

void XDownloadBase::OnUpdate(float dtTime, float /*unscaleDtTime*/) {
  if (pause) {
    return;
  }
  if (IsDownloading() && mTransfer->Total() > 0) {
    mDownloadDelegate(mTransfer->Total(), static_cast<int>(mTransfer->Position()));
  }
  // Example: after 5000 in the last frame, a position of 1000 counts as 0 bytes, not as -4000, and
  // the next frame measures from 1000.
  const int64_t position = mTransfer ? mTransfer->Position() : 0;
  // The position goes back when a server makes a resumed transfer start again.
  OnReceived(std::max<int64_t>(0, position - mLastFileStreamPosition), dtTime);
  mLastFileStreamPosition = position;
  if (const auto result = mTransfer ? mTransfer->TakeResult() : std::nullopt) {
    mCompleteDelegate(result->code, result->text);
  }
}

// A transfer left from an earlier use of the object is stopped before it goes by the new name.
bool XDownloadBase::OnRegister(std::string_view name) {
  Clear();
  return XObject::OnRegister(name);
}

void XDownloadBase::OnUnregister() {
  XObject::OnUnregister();
  Clear();
  if (mTransfer) {
    // The result is taken and thrown away, so that it cannot reach a callback set later. Dropping
    // the callbacks also frees what they hold, such as the waiter list of XFileManager.
    mTransfer->TakeResult();
  }
  mDownloadDelegate = nullptr;
  mCompleteDelegate = nullptr;
}

void XDownloadBase::Clear() {
  if (mTransfer) {
    mTransfer->Stop();
  }
}

bool XDownloadBase::DownloadFile(std::string_view url, std::string_view savePath,
                                 bool isNeedContinueLoad) {
  const std::string temporary = std::string(savePath) + TEMPORARY_SUFFIX;
  return DownloadFile(url, temporary, savePath, {}, isNeedContinueLoad);
}

bool XDownloadBase::DownloadFile(std::string_view url, std::string_view savePath,
                                 std::string_view finalPath, std::string_view md5Check,
                                 bool isNeedContinueLoad) {
  if (IsDownloading()) {
    return false;
  }
  // This replaces the former transfer together with any result that `OnUpdate` has not yet taken.
  mTransfer = std::make_unique<FileTransfer>(
      FileTransfer::Order{std::string(url), std::string(savePath), std::string(finalPath),
                          std::string(md5Check), isNeedContinueLoad, mManner},
      pause);
  // A resumed transfer starts beyond zero. Bytes from the earlier run must not count as received
  // in the first frame.
  mLastFileStreamPosition = mTransfer->StartPosition();
  return true;
}

float XDownloadBase::GetProgress() const {
  // The division gives 0 while the total is still 0.
  return mTransfer ? DivideOrZero(static_cast<float>(mTransfer->Position()),
                                  static_cast<float>(mTransfer->Total()))
                   : 0;
}

XDownload::XDownload() : XDownloadBase(FileTransfer::Manner::Paced) {
  if (!std::exchange(sInit, true)) {
    TransferSettings::SetConnectionLimit(CONNECTIONS_PER_SERVER);
  }
}

bool XDownload::DownloadFile(std::string_view url, std::string_view savePath,
                             std::string_view md5Check, bool isNeedContinueLoad) {
  const std::string temporary = std::string(savePath) + TEMPORARY_SUFFIX;
  return DownloadFile(url, temporary, savePath, md5Check, isNeedContinueLoad);
}

void XDownload::OnReceived(int64_t bytes, float dtTime) {
  // A frame that took no time keeps the last speed. Example: 512000 bytes in 0.5 seconds are
  // 1024000 a second, so `speed` becomes 1000.
  if (dtTime > 0) {
    speed = Truncate(static_cast<float>(bytes) / dtTime) / 1024;
  }
}

}  // namespace gannet
