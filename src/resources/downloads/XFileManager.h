#pragma once

#include "core/objects/XObject.h"
#include "platform/base/OrderedMap.h"
#include "resources/downloads/FileList.h"

namespace gannet {

class XDownload;

// Knows which bundle files the game has and where each lies: in the package, or downloaded since,
// which wins. The list of downloads is saved at every addition. Main thread only.
class XFileManager : public XSingletion<XFileManager> {
public:
  static constexpr const char* CLASS_NAME = "XFileManager";

  // `code` is a DownloadCode.
  using DownloadCompletedFunction =
      Callback<void(int code, std::string_view err, std::string_view savedFile)>;

  struct FileInfo {
    std::string fileName;
    std::string md5;
    int64_t size = 0;
    bool isInPackage = false;
  };

  // The base address of per-file downloads. None starts while it is empty.
  static std::string sDownloadUrl;

  XFileManager();

  // Whether the name is known. It says nothing about the disk.
  static bool FileExists(std::string_view fileName) { return Instance()._FileExists(fileName); }
  static bool Check(std::string_view fileName, std::string_view md5) {
    return Instance()._Check(fileName, md5);
  }

  // The path to open.
  static std::string GetFile(std::string_view fileName);
  static std::string GetFile(std::string_view fileName, bool& isInPackage) {
    return Instance()._GetFile(fileName, isInPackage);
  }
  static std::string GetFileInPackage(std::string_view fileName) {
    return Instance()._GetFileInPackage(fileName);
  }
  static std::string GetFileOutPackage(std::string_view fileName) {
    return Instance()._GetFileOutPackage(fileName);
  }
  static std::string GetPersistentDataPath() { return Instance()._GetPersistentDataPath(); }
  static std::string GetAssetRootPath() { return Instance()._GetAssetRootPath(); }

  // Names come from downloaded lists. One that is absolute, climbs out with ".." or holds ";" or
  // "," is refused with a logged error, so asking again is of no use.
  static bool IsValidName(std::string_view fileName);

  // Records a downloaded file, saves the list and posts `event_DownLoadFileCallBack`.
  static void Add(std::string_view fileName, std::string_view md5 = {}) {
    Instance()._Add(fileName, md5);
  }

  // Deletes every download.
  static void Revert() { Instance()._Revert(); }

  // The downloads become those of the known files that the named built-in resource lists.
  static void Revert(std::string_view fileListInResource) {
    Instance()._Revert(fileListInResource);
  }

  // Takes the text for the list of downloads, without saving it.
  static void Fix(std::string_view text);

  // Fetches one file and records it. Callers that ask for a file that is on its way share the
  // download, and each hears the result once, in a later frame. The result is null when there is no
  // base address (`call` never comes) and for a refused name (`call` gets code 0).
  static std::shared_ptr<XDownload> DownloadFile(std::string_view fileName,
                                                 DownloadCompletedFunction call);

  // Withdraws `call`, and unregisters the download unless somebody else still waits for it.
  static void CancelDownload(XDownload& download, const DownloadCompletedFunction& call);

  bool _FileExists(std::string_view fileName) const { return fileMap.contains(fileName); }
  bool _Check(std::string_view fileName, std::string_view md5) const;
  std::string _GetFile(std::string_view fileName, bool& isInPackage) const;
  std::string _GetFileInPackage(std::string_view fileName) const;
  std::string _GetFileOutPackage(std::string_view fileName) const;
  const std::string& _GetPersistentDataPath() const { return persistentDataPath; }
  const std::string& _GetAssetRootPath() const { return assetRootPath; }
  void _Add(std::string_view fileName, std::string_view md5);
  void _Revert();
  void _Revert(std::string_view fileListInResource);

private:
  void ResetToPackage();
  void _AddInfo(const FileList& list, bool inPackage);
  void _Save() const;
  void RecordDownload(std::string_view fileName, std::string_view md5);
  void OnDownloadEnded(const std::string& fileName, DownloadCompletedFunction waiters, int code,
                       std::string err);

  OrderedMap<std::string, FileInfo> fileMap;
  std::string assetPackageRootPath;
  std::string persistentDataPath;
  std::string assetRootPath;
  std::string savePath;

  // Each list is owned by its download's completion callback, and goes when that is dropped.
  StringMap<std::weak_ptr<DownloadCompletedFunction>> mWaiters;
};

}  // namespace gannet
