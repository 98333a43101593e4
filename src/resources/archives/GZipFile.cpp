/*
 * Moves data in fixed-size chunks between a source and an output file, through a gzip decoder, a
 * gzip encoder or a tar reader on top of the decoder. The asynchronous unpacking forms run the
 * same blocking functions on a worker thread, which turns exceptions into a log entry and a
 * callback. A stop request is noticed at the next read and travels up as JobAbandoned, so the
 * output's commit is not reached. Progress goes out through a delegate for plain gzip jobs and
 * through the atomics of UnGzipInfo for archives.
 */
#include "resources/archives/GZipFile.h"

#include <array>
#include <filesystem>

#include "core/XLog.h"
#include "core/threads/XThread.h"
#include "platform/base/Files.h"
#include "platform/io/FileStreams.h"
#include "platform/io/Gzip.h"
#include "platform/io/TarReader.h"
#include "resources/archives/Unpacking.h"

namespace gannet {
namespace {

constexpr size_t GZIP_BUFFER_SIZE = 4096;
constexpr size_t TAR_CHUNK_SIZE = 32768;

// A gzip file whose reading can be given up at any chunk, also while an entry is being skipped.
class GzipInput final : public InputStream {
public:
  GzipInput(const std::string& path, std::stop_token stop)
      : file(path), mGzip(file, GZIP_BUFFER_SIZE), mStop(std::move(stop)) {}

  size_t Read(std::span<char> buffer) override {
    if (mStop.stop_requested()) {
      throw JobAbandoned();
    }
    return mGzip.Read(buffer);
  }

  // Declared before mGzip, which is built on it. It is public so that callers can ask for the size
  // and read position of the compressed file.
  FileReader file;

private:
  GzipReader mGzip;
  std::stop_token mStop;
};

// Counts a gzip job's bytes and reports them.
class ProgressCounter {
public:
  ProgressCounter(ProgressDelegate progress, int64_t total)
      : mProgress{std::move(progress)}, mTotal(total) {}

  void Add(size_t bytes) {
    mProcessed += static_cast<int64_t>(bytes);
    // Listeners take equal sizes for the end.
    if (mProcessed != mTotal) {
      mProgress.SetProgressPercent(mTotal, mProcessed);
    }
  }
  void Finish() const { mProgress.SetProgressPercent(mTotal, mTotal); }

private:
  GZipFile::CodeProgress mProgress;
  int64_t mTotal;
  int64_t mProcessed = 0;
};

std::jthread StartWorker(std::function<void(const std::stop_token&)> work,
                         std::function<void()> onFailure) {
  return std::jthread(
      [work = std::move(work), onFailure = std::move(onFailure)](const std::stop_token& stop) {
        // JobAbandoned derives from std::exception, so its handler has to come first; otherwise a
        // stop would be logged and reported as a failure.
        try {
          work(stop);
        } catch (const JobAbandoned&) {
          return;
        } catch (const std::exception& error) {
          XLog::LogError(error, XLog::LogType::Download);
          if (onFailure) {
            onFailure();
          }
        }
      });
}

bool IsReadOnlyFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  // The error_code overload doesn't throw. A path that doesn't exist is no regular file, so a new
  // target doesn't count as read-only.
  const fs::file_status status = fs::status(path, ignored);
  return fs::is_regular_file(status) &&
         (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

// Tells whether the entry was extracted.
bool Extract(TarReader& tar, const TarEntry& entry, const FileReader& input,
             GZipFile::UnGzipInfo& info) {
  const std::optional<std::string> target = EntryTarget(info.outPath, entry.name);
  if (entry.kind == TarEntry::Kind::Other || !target || IsReadOnlyFile(*target)) {
    return false;
  }
  if (entry.kind == TarEntry::Kind::Directory) {
    files::CreateFolder(*target);
    return true;
  }
  files::CreateParentFolder(*target);
  info.state = GZipFile::UnGzipInfo::Running;
  std::array<char, TAR_CHUNK_SIZE> buffer;
  WriteStreamToFile(tar, *target, buffer, [&](size_t) {
    // currentSize is stored before totalSize, so a reader that waits for a totalSize above zero
    // finds a position there too.
    info.currentSize = input.Position();
    info.totalSize = input.Size();
  });
  return true;
}

}  // namespace

void GZipFile::CodeProgress::SetProgressPercent(int64_t fileSize, int64_t processSize) const {
  if (progressDelegate) {
    progressDelegate(fileSize, processSize);
  }
}

void GZipFile::DeCompress(const FileChangeInfo& job, const std::stop_token& stop) {
  GzipInput input(job.inpath, stop);
  // The total is the compressed length but the count is of unpacked bytes, so reports can pass it:
  // 1000 bytes that unpack to 4000 can give 4000 of 1000 before the closing 1000 of 1000.
  ProgressCounter progress(job.progressDelegate, input.file.Size());
  std::array<char, GZIP_BUFFER_SIZE> buffer;
  WriteStreamToFile(input, job.outpath, buffer, [&](size_t count) { progress.Add(count); });
  progress.Finish();
}

void GZipFile::DeCompress(std::string inpath, std::string outpath, ProgressDelegate progress) {
  DeCompress({std::move(inpath), std::move(outpath), std::move(progress)});
}

std::jthread GZipFile::DeCompressAsync(std::string inpath, std::string outpath,
                                       ProgressDelegate progress, std::function<void()> onFailure) {
  const FileChangeInfo job{std::move(inpath), std::move(outpath), std::move(progress)};
  return StartWorker([job](const std::stop_token& stop) { DeCompress(job, stop); },
                     std::move(onFailure));
}

void GZipFile::Compress(const FileChangeInfo& job) {
  FileReader input(job.inpath);
  FileReplacer output(job.outpath);
  ProgressCounter progress(job.progressDelegate, input.Size());
  GzipEncoder encoder;
  std::array<char, GZIP_BUFFER_SIZE> buffer;
  while (const size_t count = input.Read(buffer)) {
    output.Write(encoder.Add({buffer.data(), count}));
    progress.Add(count);
  }
  // The encoder still has the end of the gzip stream to give, which must be in the file before the
  // commit.
  output.Write(encoder.Finish());
  output.Commit();
  progress.Finish();
}

void GZipFile::Compress(std::string inpath, std::string outpath, ProgressDelegate progress) {
  Compress({std::move(inpath), std::move(outpath), std::move(progress)});
}

void GZipFile::CompressAsync(std::string inpath, std::string outpath, ProgressDelegate progress) {
  const FileChangeInfo job{std::move(inpath), std::move(outpath), std::move(progress)};
  XThread::SStartThread(std::make_shared<XThreadFunction>([job](Args) { Compress(job); }), nullptr);
}

void GZipFile::UnGzip(UnGzipInfo* info, const std::stop_token& stop) {
  if (info == nullptr) {
    return;
  }
  GzipInput input(info->inPath, stop);
  TarReader tar(input);
  while (const std::optional<TarEntry> entry = tar.NextEntry()) {
    if (Extract(tar, *entry, input.file, *info) && info->ProgressFileEvent) {
      info->ProgressFileEvent(tar, *entry, {});
    }
  }
  // Reached also when the archive held no files, so the state can go from Idle straight to
  // Finished. A stop or an error leaves by exception before this.
  info->state = UnGzipInfo::Finished;
}

std::jthread GZipFile::UnGzipAsync(std::shared_ptr<UnGzipInfo> info) {
  // Both lambdas hold the shared_ptr, so info outlives the worker's use of it even if the caller
  // lets go. After a stop the state stays as it was, because StartWorker doesn't call onFailure
  // then.
  return StartWorker([info](const std::stop_token& stop) { UnGzip(info.get(), stop); },
                     [info] { info->state = UnGzipInfo::Failed; });
}

}  // namespace gannet
