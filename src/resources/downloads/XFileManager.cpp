/*
 * Keeps a map of the known bundle files and fetches further ones. The constructor fills `fileMap`
 * from the shipped list and lays the saved list of downloads over it, so a download replaces the
 * shipped entry of the same name. `DownloadFile` gathers the callers of one file in a shared
 * waiter list. When the transfer reports success, `OnDownloadEnded` records the file, saves the
 * list and posts the event; after success or failure it calls the waiters.
 */
#include "resources/downloads/XFileManager.h"

#include "core/XLog.h"
#include "core/events/XEventManager.h"
#include "platform/base/Console.h"
#include "platform/base/Files.h"
#include "platform/scene/Frame.h"
#include "resources/downloads/ResourceText.h"
#include "resources/downloads/XDownload.h"
#include "resources/files/XPath.h"

namespace gannet {
namespace {

// Returns the logged text so that `DownloadFile` can hand it to the caller as the error.
std::string LogRefusal(std::string_view fileName) {
  const std::string text = fmt::format("refused the file name \"{}\"", fileName);
  XLog::LogError(text, XLog::LogType::Download);
  return text;
}

void Announce(std::string_view fileName) {
  const Value name = fileName;
  XEventManager::PostEvent(event_DownLoadFileCallBack, {&name, 1});
}

}  // namespace

// `DownloadFile` puts a "/" between this address and the file name.
std::string XFileManager::sDownloadUrl;

XFileManager::XFileManager() {
  // The paths below are built from XPath's, so those must be filled in first.
  if (XPath::persistentDataPath.empty()) {
    XPath::Init();
  }
  assetPackageRootPath = XPath::streamingAssetsPath + "/Assets/";
  persistentDataPath = XPath::persistentDataPath;
  assetRootPath = persistentDataPath + "/Assets/";
  savePath = assetRootPath + "MD5List.flist";
  files::CreateFolder(assetRootPath);
  ResetToPackage();
  if (files::IsFile(savePath)) {
    _AddInfo(SalvageFileList(files::ReadText(savePath)), false);
  }
}

std::string XFileManager::GetFile(std::string_view fileName) {
  bool isInPackage = false;
  return GetFile(fileName, isInPackage);
}

// The name is appended to the download folder's path and written into the saved list, so it has to
// suit both.
bool XFileManager::IsValidName(std::string_view fileName) {
  return files::StaysInside(fileName) && FitsInRecord(fileName);
}

void XFileManager::Fix(std::string_view text) {
  // Parsed before the reset, so a throw here leaves the map as it was.
  const FileList downloads = ParseFileList(text);
  Instance().ResetToPackage();
  Instance()._AddInfo(downloads, false);
}

// An equal `call` is taken out of the waiter list before it is added, so a caller that asks twice
// for a file on its way hears once.
std::shared_ptr<XDownload> XFileManager::DownloadFile(std::string_view fileName,
                                                      DownloadCompletedFunction call) {
  if (sDownloadUrl.empty()) {
    return nullptr;
  }
  const std::string name(fileName);
  if (!IsValidName(name)) {
    // Posted rather than called here, so the caller has its return value before it hears of the
    // refusal.
    Frame::Post([call, text = LogRefusal(name)] { call(DOWNLOAD_FAILED, text, {}); });
    return nullptr;
  }
  const auto download = GetObject<XDownload>(name);

  std::weak_ptr<DownloadCompletedFunction>& known = Instance().mWaiters[name];
  std::shared_ptr<DownloadCompletedFunction> waiters = known.lock();
  // An entry whose list has expired counts as none: that download dropped its callback, and this
  // call has to start a new one.
  if (!waiters) {
    // A later caller only joins: a new start would drop a result that is not yet reported.
    download->DownloadFile(sDownloadUrl + "/" + name, GetFileOutPackage(name), false);
    known = waiters = std::make_shared<DownloadCompletedFunction>();
  }
  *waiters -= call;
  *waiters += call;
  // Each joining caller sets this again over the same list. The exchange empties the list before
  // the waiters run, so no later report can call them twice.
  download->mCompleteDelegate = [name, waiters](int code, std::string_view err) {
    Instance().OnDownloadEnded(name, std::exchange(*waiters, nullptr), code, std::string(err));
  };
  return download;
}

void XFileManager::CancelDownload(XDownload& download, const DownloadCompletedFunction& call) {
  // By now the name of a removed download may belong to its successor.
  if (download.IsRemoved()) {
    return;
  }
  const auto* known = Find(Instance().mWaiters, download.GetName());
  // Example: of two waiters the first to cancel leaves one behind, and the download goes on; when
  // the second cancels, the list is empty and the download is unregistered.
  if (const auto waiters = known ? known->lock() : nullptr; waiters && (*waiters -= call)) {
    return;
  }
  Unregister(download);
}

void XFileManager::OnDownloadEnded(const std::string& fileName, DownloadCompletedFunction waiters,
                                   int code, std::string err) {
  // Erased first, so a waiter that asks for the same file again gets a new list instead of joining
  // the one being served.
  mWaiters.erase(fileName);
  if (code == DOWNLOAD_OK) {
    // The file is in place and known whether or not the list can be saved.
    LogExceptions([&] { RecordDownload(fileName, {}); });
    LogExceptions([&] { Announce(fileName); });
  }
  const std::string savedFile = _GetFileOutPackage(fileName);
  // Each waiter is wrapped by itself, so a throw in one does not keep the others from hearing.
  for (const auto& waiter : waiters.Targets()) {
    LogExceptions([&] { waiter.function(code, err, savedFile); });
  }
}

// An unknown file never matches. `OnDownloadEnded` records files with an empty md5, and such an
// entry matches only an empty one.
bool XFileManager::_Check(std::string_view fileName, std::string_view md5) const {
  const FileInfo* info = Find(fileMap, fileName);
  return info != nullptr && info->md5 == md5;
}

std::string XFileManager::_GetFile(std::string_view fileName, bool& isInPackage) const {
  const FileInfo* info = Find(fileMap, fileName);
  // The map decides for a known file, without a look at the disk. An unknown one is sought among
  // the downloads first and otherwise taken to be in the package.
  isInPackage = info != nullptr ? info->isInPackage : !files::IsFile(_GetFileOutPackage(fileName));
  return isInPackage ? _GetFileInPackage(fileName) : _GetFileOutPackage(fileName);
}

std::string XFileManager::_GetFileInPackage(std::string_view fileName) const {
  return assetPackageRootPath + std::string(fileName);
}

std::string XFileManager::_GetFileOutPackage(std::string_view fileName) const {
  return assetRootPath + std::string(fileName);
}

void XFileManager::_Add(std::string_view fileName, std::string_view md5) {
  if (!IsValidName(fileName) || !FitsInRecord(md5)) {
    LogRefusal(fileName);
    return;
  }
  // Recorded before it is announced, so listeners already find the file in the map.
  RecordDownload(fileName, md5);
  Announce(fileName);
}

void XFileManager::_Revert() {
  // The list goes first: a kill half-way must not leave it naming files that are gone.
  files::Delete(savePath);
  files::DeleteFolder(persistentDataPath + "/Assets");
  ResetToPackage();
}

void XFileManager::_Revert(std::string_view fileListInResource) {
  const std::optional<std::string> text = ReadResourceText(fileListInResource);
  FileList kept = text ? ParseJsonFileList(*text) : FileList();
  // This must come before the reset, which drops the downloaded entries that `_FileExists` still
  // has to find. A missing resource leaves nothing to keep.
  std::erase_if(kept, [&](const FileRecord& file) { return !_FileExists(file.name); });
  files::Delete(savePath);
  ResetToPackage();
  // Each `_Add` saves the list and posts the event. The downloaded files themselves are not
  // deleted here.
  for (const auto& [name, md5] : kept) {
    _Add(name, md5);
  }
}

void XFileManager::ResetToPackage() {
  // Without the built-in list the map starts out empty.
  const FileList shipped = ParseFileList(ReadResourceText("fileList").value_or(""));
  fileMap.clear();
  _AddInfo(shipped, true);
}

void XFileManager::_AddInfo(const FileList& list, bool inPackage) {
  for (const auto& [name, md5] : list) {
    // The checks apply to downloaded entries alone. A refused one is logged and skipped, and the
    // rest of the list still goes in.
    if (inPackage || (IsValidName(name) && FitsInRecord(md5))) {
      fileMap[name] = {name, md5, 0, inPackage};
    } else {
      LogRefusal(name);
    }
  }
}

void XFileManager::RecordDownload(std::string_view fileName, std::string_view md5) {
  // The map is changed before the save, so the file stays known for this run if writing throws.
  _AddInfo({{std::string(fileName), std::string(md5)}}, false);
  _Save();
}

void XFileManager::_Save() const {
  FileList downloads;
  for (const auto& [name, info] : fileMap) {
    // Shipped entries are left out because they are read from the package's own list at each
    // start.
    if (!info.isInPackage) {
      downloads.push_back({name, info.md5});
    }
  }
  files::WriteAtomically(savePath, FormatFileList(downloads));
}

}  // namespace gannet
