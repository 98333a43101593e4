#pragma once

#include "core/objects/XObject.h"
#include "resources/archives/GZipFile.h"
#include "resources/archives/Unpacking.h"

namespace gannet {

// Runs one gzip or tar.gz job at a time and reports it in the registry's pass. Starting another
// job, or unregistering, stops the one that runs.
class XGzipArchiver : public XObject {
public:
  using ProgressCallback = Callback<void(int64_t curSize, int64_t totalSize)>;
  using FinishCallback = Action;
  using OnFileFinishCallback = Callback<void(std::string_view fileName)>;

  void OnUnregister() override;
  void OnUpdate(float dtTime, float unscaleDtTime) override;

  // Extracts a tar.gz into a folder. Progress counts the compressed bytes.
  void UnGzipAsync(std::string_view inPath, std::string_view outPath);

  // Unpacks one gzip file. Progress is the bytes written against the compressed length.
  void DeCompressAsync(std::string_view inPath, std::string_view outPath);

  ProgressCallback mProgressCallback;
  FinishCallback mFinishCallback;
  FinishCallback mFailCallback;
  OnFileFinishCallback mFileFinishCallback;

private:
  using Info = GZipFile::UnGzipInfo;

  void DropJob();
  void _ProgressDelegate(int64_t fileSize, int64_t processSize);
  void DeliverFileNotices();

  std::shared_ptr<Info> mInfo = std::make_shared<Info>();
  NoticeQueue<std::string> completeFileList;
  std::jthread mThread;  // last, so that it has ended before what it uses goes
};

}  // namespace gannet
