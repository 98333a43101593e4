/*
 * Describes the downloaders, the file manager, the download request and its queue to a
 * TypeRegistry, under names that start with "Gannet.". RegisterDownloadTypes is the single entry
 * and runs one function for each group. Each description ties a name, given as text, to a C++
 * member, so renaming a member here leaves the registered name as it was, while changing the text
 * changes what scripts must use. Where a C++ name is overloaded, Pick selects the overload by its
 * parameter types.
 */
#include "resources/downloads/Types.h"

#include "core/objects/DescribeSingleton.h"
#include "platform/assets/AssetBundle.h"
#include "resources/downloads/XAssetDownloadManager.h"
#include "resources/downloads/XDownload.h"
#include "resources/downloads/XFileManager.h"

namespace gannet {
namespace {

using Text = std::string_view;

// Holds what XDownload and XHttpClientDownload have in common, and returns the builder so that the
// caller can chain the members of one class. The member functions come from XDownloadBase, while
// pause and the delegates are reached through T itself.
template <class T>
ClassBuilder<T> DescribeDownloader(TypeRegistry& types, const char* name) {
  return types.Class<T, XObject>(name)
      .template New<>()
      .Method("Clear", &XDownloadBase::Clear)
      .Method("DownloadFile", Pick<Text, Text, bool>(&XDownloadBase::DownloadFile))
      .Method("DownloadFile", Pick<Text, Text, Text, Text, bool>(&XDownloadBase::DownloadFile))
      .Property("progress", &XDownloadBase::GetProgress)
      .Property(
          "pause", [](T& self) { return self.pause.load(); },
          [](T& self, bool pause) { self.pause = pause; })
      .Field("mDownloadDelegate", &T::mDownloadDelegate, Lua)
      .Field("mCompleteDelegate", &T::mCompleteDelegate, Lua);
}

void DescribeDownloaders(TypeRegistry& types) {
  // XDownload alone gets a third DownloadFile, with three texts and a bool, beside the two from
  // the shared part. The lambda fixes that parameter list and forwards the arguments in the same
  // order.
  DescribeDownloader<XDownload>(types, "Gannet.XDownload")
      .Method("DownloadFile",
              [](XDownload& self, Text url, Text savePath, Text md5, bool resume) {
                return self.DownloadFile(url, savePath, md5, resume);
              })
      .Field("speed", &XDownload::speed, Lua)
      .StaticField("sInit", &XDownload::sInit);
  // Names XDownload as its base and adds just a constructor, rather than repeating the members
  // above.
  types.Class<XFTPDownload, XDownload>("Gannet.XFTPDownload").New<>();
  DescribeDownloader<XHttpClientDownload>(types, "Gannet.XHttpClientDownload");
}

void DescribeFileManager(TypeRegistry& types) {
  using Manager = XFileManager;
  // Apart from what DescribeSingleton adds, these members are static, so they are called on the
  // class and not on an object. Revert is registered twice under one name, without an argument and
  // with one text.
  DescribeSingleton<Manager>(types, "Gannet.XFileManager")
      .StaticField("sDownloadUrl", &Manager::sDownloadUrl)
      .Static("FileExists", &Manager::FileExists)
      .Static("Check", &Manager::Check)
      .Static("GetFile", Pick<Text, bool&>(&Manager::GetFile))
      .Static("GetFileInPackage", &Manager::GetFileInPackage)
      .Static("GetFileOutPackage", &Manager::GetFileOutPackage)
      .Static("GetPersistentDataPath", &Manager::GetPersistentDataPath)
      .Static("GetAssetRootPath", &Manager::GetAssetRootPath)
      .Static("Add", &Manager::Add)
      .Defaults("")
      .Static("Revert", Pick<>(&Manager::Revert))
      .Static("Revert", Pick<Text>(&Manager::Revert))
      .Static("Fix", &Manager::Fix)
      .Static("DownloadFile", &Manager::DownloadFile);
}

void DescribeRequest(TypeRegistry& types) {
  using Request = XAssetDownloadRequest;
  using Result = Request::RequestResult;
  using Owner = std::shared_ptr<XAssetDownloadManager>;
  // These are the values that the request's result field can take; the script sees them under the
  // names given here.
  types.Enum<Result>("Gannet.XAssetDownloadRequest.RequestResult",
                     {{"Default", Result::Default},
                      {"Success", Result::Success},
                      {"Error", Result::Error},
                      {"Downloading", Result::Downloading}});
  // A request refers to its manager weakly, while the manager's lists and map own the requests, so
  // the two do not keep each other alive. The manager property therefore locks the pointer on
  // reading, which gives null once the manager has gone, and takes a shared pointer on writing.
  types.Class<Request, Bindable>("Gannet.XAssetDownloadRequest")
      .New<Owner>()
      .Field("fileName", &Request::fileName, Lua)
      .Field("error", &Request::error, Lua)
      .Field("result", &Request::result, Lua)
      .Field("saveFileName", &Request::saveFileName, Lua)
      .Field("download", &Request::download, Lua)
      .Field("start", &Request::start, Lua)
      .Field("isFront", &Request::isFront, Lua)
      .Property(
          "manager", [](Request& self) { return self.manager.lock(); },
          [](Request& self, Owner owner) { self.manager = owner; })
      .Property("IsDone", &Request::IsDone)
      .Property("progress", &Request::GetProgress)
      .Method("Start", &Request::Start)
      .Method("_SendWebRequest", &Request::_SendWebRequest)
      .Method("SendWebRequest", &Request::SendWebRequest)
      .Method("onDownloadComplete", &Request::onDownloadComplete)
      .Method("Clear", &Request::Clear)
      .Method("GetContent", &Request::GetContent);
}

void DescribeQueue(TypeRegistry& types) {
  using Queue = XAssetDownloadManager;
  // Some names differ only in case or spelling: totalCount is the raw field and TotalCount the
  // getter, and complateFileSize stands beside CompleteSize. The lists and maps are open to
  // scripts, which can therefore put nil into them; the queue's code has to allow for that.
  // Clearing enabled holds back pending requests without dropping them.
  DescribeSingleton<Queue>(types, "Gannet.XAssetDownloadManager")
      .New<>()
      .Field("enabled", &Queue::enabled, Lua)
      .Field("preloadFileCount", &Queue::preloadFileCount, Lua)
      .Field("maxFileDownloadCount", &Queue::maxFileDownloadCount, Lua)
      .Field("totalCount", &Queue::totalCount, Lua)
      .Field("preloadList", &Queue::preloadList, Lua)
      .Field("loadingList", &Queue::loadingList, Lua)
      .Field("m_AssetsDownloadMap", &Queue::m_AssetsDownloadMap, Lua)
      .Field("m_AssetsSizeMap", &Queue::m_AssetsSizeMap, Lua)
      .Field("totalFileSize", &Queue::totalFileSize, Lua)
      .Field("complateFileSize", &Queue::complateFileSize, Lua)
      .Property("TotalCount", &Queue::GetTotalCount)
      .Property("CompleteCount", &Queue::GetCompleteCount)
      .Property("TotalFileSize", &Queue::GetTotalFileSize)
      .Property("CompleteSize", &Queue::GetCompleteSize)
      .Method("StartDownloadAssets", Pick<>(&Queue::StartDownloadAssets))
      .Method("StartDownloadAssets",
              Pick<const std::vector<std::string>&>(&Queue::StartDownloadAssets))
      .Method("SetDownloadAssets", &Queue::SetDownloadAssets)
      .Method("BackgroundDownload", &Queue::BackgroundDownload)
      .Method("DownloadAsset", &Queue::DownloadAsset)
      .Method("AssetIsDownloading", &Queue::AssetIsDownloading)
      .Method("RemoveRequest", &Queue::RemoveRequest)
      .Method("IsDone", &Queue::IsDone)
      .Method("Progress", &Queue::Progress);
}

}  // namespace

void RegisterDownloadTypes(TypeRegistry& types) {
  DescribeDownloaders(types);
  DescribeFileManager(types);
  DescribeRequest(types);
  DescribeQueue(types);
}

}  // namespace gannet
