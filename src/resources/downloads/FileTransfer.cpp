/*
 * Downloads one file on a worker thread. The constructor opens the temporary file and starts the
 * worker, which connects, appends chunks, checks length and MD5, and moves the file to its final
 * path. The owner polls the atomic position, total and running flag, and takes the result once the
 * flag is cleared. Failures on either thread end in the same result, and what a failed run leaves
 * in the temporary file decides whether a later one can resume.
 */
#include "resources/downloads/FileTransfer.h"

#include <array>
#include <utility>

#include "core/XConfig.h"
#include "core/XLog.h"
#include "net/XUtility.h"
#include "platform/base/Files.h"
#include "platform/io/FileStreams.h"
#include "platform/io/Url.h"
#include "platform/io/UrlStream.h"
#include "platform/io/WorkerThread.h"

namespace gannet {
namespace {

using namespace std::chrono_literals;

constexpr size_t CHUNK_SIZE = 16384;
constexpr int HTTP_NOT_FOUND = 404;

}  // namespace

FileTransfer::FileTransfer(Order order, const std::atomic<bool>& pause)
    : mOrder(std::move(order)), mPause(pause), mVerbose(XConfig::isDebug) {
  try {
    OpenTemporaryFile();
    mThread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  } catch (const std::exception& error) {
    Fail(error);
    // No worker exists to clear the flag here, and without this the result could never be taken.
    mRunning = false;
  }
}

FileTransfer::~FileTransfer() {
  Stop();
}

void FileTransfer::Stop() {
  StopAndJoin(mThread);
}

std::optional<FileTransfer::Result> FileTransfer::TakeResult() {
  // The flag must be read first: while it is set, mResult belongs to the worker. The exchange
  // empties the field, so a second call gets nothing.
  return mRunning ? std::nullopt : std::exchange(mResult, std::nullopt);
}

void FileTransfer::OpenTemporaryFile() {
  const std::string& path = mOrder.temporaryPath;
  const std::string address = UrlWithoutPassword(mOrder.url);
  Trace("开始下载~~ " + address + "  TO: " + path);
  files::CreateParentFolder(path);
  if (!mOrder.resume) {
    files::Delete(path);
    Trace(address + "创建新文件, 不需要断点续传~~ " + path);
  } else if (files::IsFile(path)) {
    Trace(fmt::format("打开上次下载的文件 lStartPos  = {}", files::Size(path)));
  } else {
    Trace(address + "创建新文件" + path);
  }
  mFile = std::make_unique<FileWriter>(path);
  // A kept file of 400 bytes makes the transfer start at 400; without resuming, the old file has
  // just been deleted and the start is 0.
  mPosition = mStartPosition = mFile->Size();
}

void FileTransfer::Run(const std::stop_token& stop) {
  bool connected = false;
  bool received = false;
  try {
    if (IsPaced()) {
      LowerThreadPriority();
    }
    Trace("开始下载线程~~ ");
    if (const std::unique_ptr<UrlStream> response = Connect(stop)) {
      connected = true;
      Receive(*response, stop);
    }
    // Set before Finish, so that an error while checking or moving the file does not delete a
    // complete download below.
    received = true;
    mResult = Finish();
  } catch (const std::exception& error) {
    // An HttpClient transfer stopped after it connected leaves neither a log line nor a result; a
    // paced one reports the stop as a failure.
    const bool cancelledQuietly = !IsPaced() && connected && stop.stop_requested();
    if (!cancelledQuietly) {
      Fail(error);
    }
    // The server disowned a body of the stated length, which a resumed download would take whole.
    if (connected && !received && mPosition >= mTotal) {
      mFile.reset();
      files::Delete(mOrder.temporaryPath);
    }
  }
  // The file is closed before the flag falls, and the flag falls last, because the owner may then
  // take the result and use the file.
  mFile.reset();
  mRunning = false;
}

// Null when there is nothing to fetch.
std::unique_ptr<UrlStream> FileTransfer::Connect(const std::stop_token& stop) {
  if (!IsPaced() && mOrder.url.starts_with("ftp:")) {
    throw WebException("Only HTTP and HTTPS addresses are supported");
  }
  // This asks for the whole file even when resuming, since the total length is needed to judge
  // what is already there.
  auto response = std::make_unique<UrlStream>(mOrder.url, ByteRange(), stop);
  Trace(fmt::format("下载文件的长度 -> {}", response->Length()));
  if (response->Length() < 0) {
    // Without a length a cut connection could pass for the whole file.
    throw WebException("The server did not tell the length of the file");
  }
  if (response->Length() > INT32_MAX) {
    throw WebException("The file is larger than 2 GiB");
  }
  mTotal = static_cast<int>(response->Length());
  // The file on disk is already long enough. Finish then checks it: 1000 bytes of 1000 go on to
  // the MD5 check, while 1200 of 1000 are deleted.
  if (mPosition >= mTotal) {
    return nullptr;
  }
  if (mPosition == 0) {
    return response;
  }
  // The first connection must give its place back before the second asks for one.
  response.reset();
  return ConnectForRest(stop);
}

std::unique_ptr<UrlStream> FileTransfer::ConnectForRest(const std::stop_token& stop) {
  ByteRange rest{mPosition, std::nullopt};
  if (!IsPaced()) {
    rest.last = mTotal;
  }
  auto response = std::make_unique<UrlStream>(mOrder.url, rest, stop);
  Trace(fmt::format("剩余下载长度 -> {}", response->Length()));
  // An offset of 0 means that the body starts from the beginning again, so the kept bytes are
  // dropped lest the new ones be appended to them.
  if (response->Offset() == 0) {
    mFile->Truncate();
    mPosition = 0;
  }
  return response;
}

void FileTransfer::Receive(UrlStream& response, const std::stop_token& stop) {
  std::array<char, CHUNK_SIZE> chunk;
  // At equality it reads once more, so that a body longer than stated shows up as a position above
  // the total, which Finish rejects.
  while (mPosition <= mTotal) {
    const size_t count = response.Read(chunk);
    if (count == 0) {
      return;
    }
    WaitBeforeChunk(stop);
    mFile->Write({chunk.data(), count});
    mPosition = mFile->Size();
  }
}

void FileTransfer::WaitBeforeChunk(const std::stop_token& stop) const {
  if (IsPaced()) {
    // With chunks of at most 16384 bytes, this rest caps a paced transfer at about 16 MB per
    // second.
    std::this_thread::sleep_for(1ms);
  }
  while (mPause && !stop.stop_requested()) {
    SleepUnlessStopped(500ms, stop);
  }
  // Checked after the pause, so a stop during it discards the chunk in hand instead of writing it.
  if (stop.stop_requested()) {
    throw WebException("The download was stopped");
  }
}

FileTransfer::Result FileTransfer::Finish() {
  const std::string& path = mOrder.temporaryPath;
  // Closed before the file is hashed or moved by its path.
  mFile->Close();
  Trace("下载完成.........1");
  if (mPosition != mTotal) {
    // A short file can be resumed; a long one would fail every later attempt.
    if (mPosition > mTotal) {
      files::Delete(path);
    }
    return {DOWNLOAD_FAILED, "文件校验失败! 重新下载!"};
  }
  if (!mOrder.md5.empty() && XUtility::GetMD5HashFromFile(path) != mOrder.md5) {
    Trace("下载完成.........MD5错误");
    // The length is right but the content is not, so resuming could not mend it; the next attempt
    // must start from nothing.
    files::Delete(path);
    return {DOWNLOAD_WRONG_MD5, "md5"};
  }
  if (!mOrder.finalPath.empty()) {
    files::Move(path, mOrder.finalPath);
  }
  return {DOWNLOAD_OK, "下载成功!!"};
}

void FileTransfer::Fail(const std::exception& error) {
  // Only a web error with status 404 counts as not found; disk errors and other statuses become
  // the general failure.
  const auto* web = dynamic_cast<const WebException*>(&error);
  const bool missing = web != nullptr && web->HttpStatus() == HTTP_NOT_FOUND;
  mResult = {missing ? DOWNLOAD_NOT_FOUND : DOWNLOAD_FAILED, error.what()};
  XLog::LogError("下载过程中出现错误: " + mResult->text, XLog::LogType::Download);
}

void FileTransfer::Trace(std::string_view message) const {
  if (mVerbose) {
    XLog::Log(message, XLog::LogType::Download);
  }
}

}  // namespace gannet
