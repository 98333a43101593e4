#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace gannet {

class FileWriter;
class UrlStream;

// How a download ended.
enum DownloadCode : int {
  DOWNLOAD_OK = 1,
  DOWNLOAD_FAILED = 0,
  DOWNLOAD_NOT_FOUND = -1,
  DOWNLOAD_WRONG_MD5 = -2,
};

// One run of a download on a thread of its own: into a temporary file, which takes the final name
// only once it is whole and checked. It starts when made and stops when destroyed.
class FileTransfer {
public:
  // `Paced` is XDownload's: it rests before every chunk, and speaks FTP too.
  enum class Manner { Paced, HttpClient };

  struct Order {
    std::string url;
    std::string temporaryPath;
    std::string finalPath;  // empty: the file stays at `temporaryPath`
    std::string md5;        // empty: no check
    bool resume = false;
    Manner manner = Manner::Paced;
  };

  struct Result {
    DownloadCode code = DOWNLOAD_FAILED;
    std::string text;
  };

  // Every failure, that of the start included, becomes the result. `pause` must outlive this.
  FileTransfer(Order order, const std::atomic<bool>& pause);
  ~FileTransfer();

  // When it returns, nothing more is written. The worker looks up between chunks and while it
  // waits, so this does not take long.
  void Stop();

  bool IsRunning() const { return mRunning; }
  int64_t StartPosition() const { return mStartPosition; }
  int64_t Position() const { return mPosition; }

  // 0 until the server has told.
  int Total() const { return mTotal; }

  // The result of a transfer that has ended, once.
  std::optional<Result> TakeResult();

private:
  bool IsPaced() const { return mOrder.manner == Manner::Paced; }
  void OpenTemporaryFile();
  void Run(const std::stop_token& stop);
  std::unique_ptr<UrlStream> Connect(const std::stop_token& stop);
  std::unique_ptr<UrlStream> ConnectForRest(const std::stop_token& stop);
  void Receive(UrlStream& response, const std::stop_token& stop);
  void WaitBeforeChunk(const std::stop_token& stop) const;
  Result Finish();
  void Fail(const std::exception& error);
  void Trace(std::string_view message) const;

  const Order mOrder;
  const std::atomic<bool>& mPause;
  const bool mVerbose;
  std::unique_ptr<FileWriter> mFile;
  int64_t mStartPosition = 0;
  std::atomic<int64_t> mPosition = 0;
  std::atomic<int> mTotal = 0;
  std::optional<Result> mResult;  // the worker's until `mRunning` is cleared
  std::atomic<bool> mRunning = true;
  std::jthread mThread;
};

}  // namespace gannet
