/*
 * Lists the files of a zip archive, hands out streams on them and copies them to a folder on a
 * worker thread. Init fills the name map and creates the shared block, whose presence marks the
 * archive as open; Release undoes both. A copy job holds references to the files and the shared
 * block, not to the archiver, so it doesn't depend on the archiver's lifetime. Progress comes back
 * through the job's XThreadData and finished files through the shared queue, both read in
 * OnUpdate.
 */
#include "resources/archives/XZipFileArchiver.h"

#include <array>

#include "core/XLog.h"
#include "core/threads/XThread.h"
#include "platform/base/Console.h"
#include "platform/base/Files.h"
#include "platform/base/Scalar.h"

namespace gannet {
namespace {

constexpr size_t CHUNK_SIZE = 10240;

}  // namespace

// The worker's side of a copy. It owns all that it reads.
struct XZipFileArchiver::CopyJob {
  void operator()(Args arguments) const {
    try {
      Run(dynamic_cast<XThreadData&>(Require(At(arguments, 0).GetInstance())));
    } catch (const JobAbandoned&) {
      return;
    }
  }

  void Run(XThreadData& job) const {
    // Checked on the worker, so a copy asked for before Init still starts a thread and fails
    // there, not in the caller.
    if (!shared) {
      throw InvalidOperationException("no zip archive is open");
    }
    files::CreateFolder(dir);
    if (all) {
      Console::LogError(dir.ends_with('/') ? dir : dir + "/");
    }
    int64_t copied = 0;
    for (const File& file : list) {
      if (Copy(*file)) {
        // With a total of 200, a first file of 50 gives 0.25; the last one would give 1 and is
        // held just below it. A one-file copy has a total of 0, so there is no fraction to show
        // before the end.
        copied = WrapAdd(copied, file->size);
        // 1 means finished, and empty files may still be to come.
        job.process = std::min(DivideOrZero(static_cast<float>(copied), static_cast<float>(total)),
                               std::nextafter(1.0f, 0.0f));
        shared->completeFileList.Push(file);
      }
    }
    // Also reached with an empty list, or when entries were skipped and their sizes never entered
    // the sum.
    job.process = 1;
  }

  bool Copy(const XZipFile& file) const {
    CheckStillWanted();
    const std::optional<std::string> target = EntryTarget(dir, file.name);
    if (!target) {
      return false;
    }
    files::CreateParentFolder(*target);
    Console::LogError(*target);
    std::array<char, CHUNK_SIZE> buffer;
    WriteStreamToFile(*file.Open(), *target, buffer, [this](size_t) { CheckStillWanted(); });
    return true;
  }

  void CheckStillWanted() const {
    // Asked before each file and after each chunk, so a release is noticed without waiting for a
    // large file to end.
    if (shared->released || XThreadData::IsStopRequested()) {
      throw JobAbandoned();
    }
  }

  std::shared_ptr<Shared> shared;
  std::vector<File> list;
  std::string dir;
  int64_t total;
  bool all;
};

std::string XZipFileArchiver::EntryStream::Read(int count) {
  if (!mData) {
    throw InvalidOperationException("the stream is closed");
  }
  std::string bytes;
  std::array<char, CHUNK_SIZE> buffer;
  // A read may return less than asked, hence the loop: 25000 bytes take at least three reads, of
  // up to 10240, 10240 and 4520.
  for (size_t left = CheckedCount(count, size_t{1} << 30); left > 0;) {
    const size_t got = mData->Read({buffer.data(), std::min(left, buffer.size())});
    if (got == 0) {
      break;
    }
    bytes.append(buffer.data(), got);
    left -= got;
  }
  return bytes;
}

XZipFileArchiver::XZipFile::XZipFile(ZipReader archive, std::string listedName,
                                     const ZipEntry& entry)
    : zipFile(std::move(archive)),
      name(std::move(listedName)),
      size(entry.size),
      offset(static_cast<int64_t>(entry.index)) {}

std::shared_ptr<XZipFileArchiver::EntryStream> XZipFileArchiver::XZipFile::GetStream() const {
  return std::make_shared<EntryStream>(Open());
}

std::unique_ptr<InputStream> XZipFileArchiver::XZipFile::Open() const {
  return zipFile.OpenEntry(static_cast<size_t>(offset));
}

void XZipFileArchiver::OnUnregister() {
  XObject::OnUnregister();
  Release();
}

void XZipFileArchiver::OnUpdate(float /*dtTime*/, float /*unscaleDtTime*/) {
  const float process = mTrdData ? mTrdData->process.load() : 0;
  if (process >= 1) {
    mFinishCallback(1);
  } else if (process > 0) {
    mProgressCallback(process);
  }
  // One notice goes out per update, so names can still arrive after the finish callback. mShared
  // is tested here, after the callbacks above, because one of them may have called Release.
  if (const auto file = mShared ? mShared->completeFileList.Pop() : std::nullopt) {
    mFileFinishCallback((*file)->name, (*file)->size);
  }
}

void XZipFileArchiver::Init(std::string_view fileName, std::string_view password,
                            std::string_view matchDirectory) {
  // An open archive stays until Release; a second Init does nothing.
  if (mShared) {
    return;
  }
  try {
    mZipEntrys = ListFiles(ZipReader::FromFile(std::string(fileName), std::string(password)),
                           matchDirectory);
  } catch (const Exception& error) {
    XLog::LogError(
        fmt::format("XZipFile.init() error!{}, StackTrace:{}", error.what(), error.StackTrace()),
        XLog::LogType::Other);
    return;
  }
  // Set after the listing has succeeded, so an Init that failed leaves the archive closed and can
  // be tried again.
  mShared = std::make_shared<Shared>();
  totalFileSize = 0;
  for (const auto& [name, file] : mZipEntrys) {
    totalFileSize = WrapAdd(totalFileSize, file->size);
  }
}

XZipFileArchiver::Entries XZipFileArchiver::ListFiles(const ZipReader& archive,
                                                      std::string_view matchDirectory) {
  Entries listed;
  for (const ZipEntry& entry : archive.Entries()) {
    if (!entry.isFile || !entry.name.starts_with(matchDirectory)) {
      continue;
    }
    // With matchDirectory "data", the entry "data/a.txt" becomes "/a.txt" and then "a.txt".
    std::string name = entry.name.substr(matchDirectory.size());
    if (name.starts_with('/')) {
      name.erase(0, 1);
    }
    // Names must be unique once stripped: "a" and "/a" would both be listed as "a". One such entry
    // makes the whole listing fail.
    if (name.empty() || listed.contains(name)) {
      throw ArgumentException("the entry \"{}\" has no name of its own", entry.name);
    }
    listed[name] = std::make_shared<XZipFile>(archive, name, entry);
  }
  return listed;
}

void XZipFileArchiver::Release() {
  if (const auto shared = std::exchange(mShared, nullptr)) {
    // The worker keeps its own reference to the block, so it can still see this flag at its next
    // check.
    shared->released = true;
  }
  mZipEntrys.clear();
  mProgressCallback = nullptr;
  mFinishCallback = nullptr;
  mFileFinishCallback = nullptr;
  if (const auto job = std::exchange(mTrdData, nullptr)) {
    job->Quit();
  }
}

std::shared_ptr<XZipFileArchiver::XZipFile> XZipFileArchiver::FindFile(
    std::string_view fileName) const {
  const File* file = Find(mZipEntrys, fileName);
  return file != nullptr ? *file : nullptr;
}

std::vector<std::string> XZipFileArchiver::GetFileList() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : mZipEntrys) {
    names.push_back(name);
  }
  return names;
}

std::shared_ptr<XThreadData> XZipFileArchiver::AsyncCopyTo(std::string_view dir) {
  std::vector<File> list;
  for (const auto& [name, file] : mZipEntrys) {
    list.push_back(file);
  }
  return StartCopy(std::move(list), dir, true);
}

std::shared_ptr<XThreadData> XZipFileArchiver::AsyncCopyFileTo(std::string_view fileName,
                                                               std::string_view dir) {
  const File file = FindFile(fileName);
  // An unknown name gives an empty list. With an archive open, the job still runs, creates the
  // folder and finishes.
  return StartCopy(file ? std::vector{file} : std::vector<File>(), dir, false);
}

std::shared_ptr<XThreadData> XZipFileArchiver::StartCopy(std::vector<File> list,
                                                         std::string_view dir, bool all) {
  CopyJob job{mShared, std::move(list), std::string(dir), all ? totalFileSize : 0, all};
  // A newer copy takes over mTrdData, so OnUpdate follows its progress alone, while the file
  // notices of both go through the one queue.
  return mTrdData =
             XThread::SStartThread(std::make_shared<XThreadFunction>(std::move(job)), nullptr);
}

}  // namespace gannet
