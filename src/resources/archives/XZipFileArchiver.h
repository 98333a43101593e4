#pragma once

#include <atomic>
#include "core/objects/XObject.h"
#include "platform/base/OrderedMap.h"
#include "platform/io/ZipReader.h"
#include "resources/archives/Unpacking.h"

namespace gannet {

class XThreadData;

// One open zip archive, whose files it copies out on a worker and reports in the registry's pass.
// Entries, streams and workers share the archive, which closes with the last of them.
class XZipFileArchiver : public XObject {
public:
  using ProgressCallback = Callback<void(float process)>;
  using FinishCallback = Callback<void(int errorCode)>;
  using OnFileFinishCallback = Callback<void(std::string_view fileName, int64_t fileSize)>;

  // The unpacked data of one entry, for Lua.
  class EntryStream : public Bindable {
  public:
    explicit EntryStream(std::unique_ptr<InputStream> data) : mData(std::move(data)) {}

    // Fewer bytes than asked for only at the end.
    std::string Read(int count);
    void Close() { mData.reset(); }

  private:
    std::unique_ptr<InputStream> mData;
  };

  // One file of the archive. It never changes, so workers may read it.
  class XZipFile : public Bindable {
  public:
    XZipFile(ZipReader archive, std::string listedName, const ZipEntry& entry);

    std::shared_ptr<EntryStream> GetStream() const;
    std::unique_ptr<InputStream> Open() const;

    const ZipReader zipFile;
    const std::string name;
    const int64_t size;
    const int64_t offset;  // the entry's index
  };

  void OnUnregister() override;
  void OnUpdate(float dtTime, float unscaleDtTime) override;

  // Lists the files under `matchDirectory`, without that start of their names. A failure is logged.
  void Init(std::string_view fileName, std::string_view password, std::string_view matchDirectory);
  void Release();

  std::shared_ptr<XZipFile> FindFile(std::string_view fileName) const;
  std::vector<std::string> GetFileList() const;

  // When the job has ended, the finish callback comes in every frame until `Release`.
  std::shared_ptr<XThreadData> AsyncCopyTo(std::string_view dir);
  std::shared_ptr<XThreadData> AsyncCopyFileTo(std::string_view fileName, std::string_view dir);

  int64_t totalFileSize = 0;
  ProgressCallback mProgressCallback;
  FinishCallback mFinishCallback;
  OnFileFinishCallback mFileFinishCallback;

private:
  using File = std::shared_ptr<XZipFile>;
  using Entries = OrderedMap<std::string, File>;
  struct CopyJob;

  // What the archiver shares with its workers, from `Init` to `Release`.
  struct Shared {
    NoticeQueue<File> completeFileList;
    std::atomic<bool> released = false;
  };

  static Entries ListFiles(const ZipReader& archive, std::string_view matchDirectory);
  std::shared_ptr<XThreadData> StartCopy(std::vector<File> list, std::string_view dir, bool all);

  Entries mZipEntrys;
  std::shared_ptr<Shared> mShared;
  std::shared_ptr<XThreadData> mTrdData;
};

}  // namespace gannet
