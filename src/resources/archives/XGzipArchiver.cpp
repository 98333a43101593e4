/*
 * Runs gzip work on a worker thread and brings its results to the thread that calls OnUpdate. The
 * worker writes sizes and state into the atomics of mInfo and pushes file names into a queue; an
 * update reads both and calls the callbacks. Both ways to start a job go through DropJob first, so
 * each job gets a fresh mInfo.
 */
#include "resources/archives/XGzipArchiver.h"

#include "core/XLog.h"
#include "platform/base/Console.h"
#include "platform/io/TarReader.h"
#include "platform/io/WorkerThread.h"

namespace gannet {

void XGzipArchiver::OnUnregister() {
  XObject::OnUnregister();
  // Once the worker has been joined no more names can come, so the delivery after it hands out
  // what is left.
  DropJob();
  DeliverFileNotices();
}

void XGzipArchiver::OnUpdate(float /*dtTime*/, float /*unscaleDtTime*/) {
  const Info::State state = mInfo->state;
  if (state == Info::Finished && mFinishCallback) {
    // Back to Idle before the callback, which may start a new job whose state must not be
    // overwritten.
    mInfo->state = Info::Idle;
    mFinishCallback();
  } else if (state == Info::Failed && mFailCallback) {
    mInfo->state = Info::Idle;
    mFailCallback();
  } else if (state == Info::Running && mInfo->totalSize > 0) {
    mProgressCallback(mInfo->currentSize, mInfo->totalSize);
  }
  DeliverFileNotices();
}

void XGzipArchiver::UnGzipAsync(std::string_view inPath, std::string_view outPath) {
  if (inPath.empty() || outPath.empty()) {
    XLog::LogError("Decompress file error!", XLog::LogType::Download);
    return;
  }
  DropJob();
  mInfo->inPath = inPath;
  mInfo->outPath = outPath;
  mInfo->ProgressFileEvent = [this](const TarReader&, const TarEntry& entry, std::string_view) {
    completeFileList.Push(entry.name);
  };
  if (!LogExceptions([this] { mThread = GZipFile::UnGzipAsync(mInfo); })) {
    mFailCallback();
  }
}

void XGzipArchiver::DeCompressAsync(std::string_view inPath, std::string_view outPath) {
  DropJob();
  // DeCompress sets no state itself, unlike UnGzip, and OnUpdate reports progress just while the
  // state is Running.
  mInfo->state = Info::Running;
  mThread = GZipFile::DeCompressAsync(std::string(inPath), std::string(outPath),
                                      std::bind_front(&XGzipArchiver::_ProgressDelegate, this),
                                      [this] { mInfo->state = Info::Failed; });
}

void XGzipArchiver::DropJob() {
  // The join comes first: the worker of DeCompressAsync reaches mInfo through this, so the pointer
  // must not be swapped while it runs.
  StopAndJoin(mThread);
  mInfo = std::make_shared<Info>();
}

void XGzipArchiver::_ProgressDelegate(int64_t fileSize, int64_t processSize) {
  mInfo->totalSize = fileSize;
  mInfo->currentSize = processSize;
  if (fileSize == processSize) {
    mInfo->state = Info::Finished;
  }
}

void XGzipArchiver::DeliverFileNotices() {
  // Only those that are there now, or a fast worker could hold the frame for its whole job.
  for (size_t left = completeFileList.Size(); left > 0; --left) {
    if (const std::optional<std::string> name = completeFileList.Pop()) {
      LogExceptions([&] { mFileFinishCallback(*name); });
    }
  }
}

}  // namespace gannet
