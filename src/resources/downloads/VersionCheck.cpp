/*
 * Compares the number in the downloaded version file with the build's and, when it is lower,
 * reverts the downloads and resets the bundle manager.
 */
#include "resources/downloads/VersionCheck.h"

#include "platform/base/Console.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/downloads/XFileManager.h"
#include "resources/files/XPath.h"

namespace gannet {

void DiscardDownloadsOlderThan(std::string_view resourceVersion) {
  try {
    XPath::Init();
    const std::string versionFile = XFileManager::GetPersistentDataPath() + "/update/fversion";
    if (!files::IsFile(versionFile)) {
      return;
    }
    // Text that is not a number counts as 0: an unreadable file loses to build 15 just as "12"
    // does, while "15" is kept.
    const int downloaded = TryParseInt(files::ReadText(versionFile)).value_or(0);
    if (downloaded < TryParseInt(resourceVersion).value_or(0)) {
      XFileManager::Revert();
      XAssetBundleManager::Reset();
      // Deleted last: if a step before it throws, the file stays and the next call tries again.
      files::Delete(versionFile);
    }
  } catch (const std::exception& error) {
    Console::LogError(std::string("覆盖安装检测失败") + error.what());
  }
}

}  // namespace gannet
