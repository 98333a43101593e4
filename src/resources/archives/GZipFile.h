#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace gannet {

class TarReader;
struct TarEntry;

// Gzip progress. The two sizes are equal only in the last report, when the output is closed.
using ProgressDelegate = std::function<void(int64_t fileSize, int64_t processSize)>;
using ProgressFileHandler =
    std::function<void(const TarReader& archive, const TarEntry& entry, std::string_view message)>;

// One gzip job.
struct FileChangeInfo {
  std::string inpath;
  std::string outpath;
  ProgressDelegate progressDelegate;
};

// Packs and unpacks gzip files and extracts tar.gz archives, in flat memory. An output file takes
// its name only once it is whole. The plain forms raise on failure; the asynchronous ones log it,
// call back on their own thread, and give up quietly when that thread is asked to stop.
class GZipFile {
public:
  // One tar.gz extraction, shared by the main thread and the worker.
  struct UnGzipInfo {
    enum State : int16_t { Idle, Running, Finished, Failed };

    std::string inPath;
    std::string outPath;
    std::atomic<int64_t> totalSize = 0;    // of the compressed input
    std::atomic<int64_t> currentSize = 0;  // how much of it has been read
    std::atomic<State> state = Idle;
    ProgressFileHandler ProgressFileEvent;
  };

  struct CodeProgress {
    void SetProgress(int64_t /*inSize*/, int64_t /*outSize*/) const {}
    void SetProgressPercent(int64_t fileSize, int64_t processSize) const;

    ProgressDelegate progressDelegate;
  };

  static void DeCompress(const FileChangeInfo& job, const std::stop_token& stop = {});
  static void DeCompress(std::string inpath, std::string outpath, ProgressDelegate progress);
  static std::jthread DeCompressAsync(std::string inpath, std::string outpath,
                                      ProgressDelegate progress,
                                      std::function<void()> onFailure = {});

  static void Compress(const FileChangeInfo& job);
  static void Compress(std::string inpath, std::string outpath, ProgressDelegate progress);

  // Main thread only. The application waits for the job before it ends.
  static void CompressAsync(std::string inpath, std::string outpath, ProgressDelegate progress);

  // Links, entries that climb out of the folder and read-only targets are skipped.
  static void UnGzip(UnGzipInfo* info, const std::stop_token& stop = {});
  static std::jthread UnGzipAsync(std::shared_ptr<UnGzipInfo> info);
};

}  // namespace gannet
